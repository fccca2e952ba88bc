#pragma once

#include "support/desktop/XClient.h"

namespace kestrun {

/// A bare window that belongs to the test's own process, for what no real program does on demand.
class TestWindow {
public:
    struct Options {
        std::string title = "Test window";
        /// Also its bundle identifier. All of a test's windows are one application, so give them the same.
        std::string className = "TestWindow";
        Rect area{100, 100, 300, 200};
        /// The end of a _NET_WM_WINDOW_TYPE name, such as "DIALOG".
        std::string type = "NORMAL";
        std::optional<Size> minimumSize;
        std::optional<Size> maximumSize;
        WindowID transientFor = XCB_NONE;
        /// The twelve numbers of _NET_WM_STRUT_PARTIAL.
        XClient::Numbers strut;
    };

    /// A dock that reserves its own area, which lies along the top of a monitor.
    static Options topDock(const Rect& area);
    /// The same along the bottom of a root window of `rootHeight` pixels.
    static Options bottomDock(const Rect& area, double rootHeight);

    /// Returns once the window is on screen and the window manager lists it.
    TestWindow(const XClient& x, const Options& options);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    WindowID id() const { return id_; }

private:
    void setSizeHints(const Options& options);

    const XClient& x_;
    WindowID id_;
};

} // namespace kestrun
