#pragma once

#include "support/TempDir.h"
#include "support/desktop/ChildProcess.h"
#include "support/desktop/XClient.h"

namespace kestrun {

/// The window manager that KESTRUN_TEST_WM names: openbox (the default), xfwm4, metacity, icewm, kwin or
/// mutter. It is set up to leave Kestrun's default keys free and to reserve no part of the screen.
class WindowManagerProcess {
public:
    /// Starts it.
    WindowManagerProcess(const XClient& x, const TempDir& home);

    static std::string name();

    /// Returns once it manages windows.
    void start();
    /// Ends it the hard way, which leaves its properties on the root window.
    void kill();
    void freeze();
    void thaw();

private:
    bool isPresent() const;

    const XClient& x_;
    std::optional<ChildProcess> process_;
};

} // namespace kestrun
