#pragma once

#include "platform/linux/x11/XcbPointer.h"
#include "support/desktop/KestrunProcess.h"

namespace kestrun {

/// Kestrun and one window in front, for what is done with the mouse.
struct PointerTest : testing::Test {
    static constexpr Rect home{200, 150, 500, 400};
    static constexpr Rect leftHalf{8, 8, 948, 1064};
    static constexpr Rect rightHalf{964, 8, 948, 1064};

    explicit PointerTest(Size pixels = {1920, 1080}) : desktop(pixels) {
        desktop.place(window, home);
        desktop.activate(window);
    }

    void start() { kestrun.emplace(desktop, KestrunProcess::Options{.settings = settings}); }

    /// Returns once Kestrun has dealt with the input so far. It looks up what a press has hit only when it
    /// hears of it, and a test moves on sooner than any hand.
    static void catchUp() { KestrunProcess::kstr({"status"}); }

    void startDragging(WindowID dragged) { desktop.startDragging(dragged, catchUp); }

    /// Whether no program holds the pointer.
    bool isPointerFree() const {
        xcb_connection_t* x = desktop.x().xcb();
        const auto request = xcb_grab_pointer(x, false, desktop.x().root(), 0, XCB_GRAB_MODE_ASYNC,
                                              XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
        xcb_ungrab_pointer(x, XCB_CURRENT_TIME);
        const auto reply = owned(xcb_grab_pointer_reply(x, request, nullptr));
        return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    }

    /// None of our windows is left, and the keyboard and the pointer are the user's again.
    void expectNothingLeftBehind(WindowID front) const {
        for (const char* role : {"overlay", "mini-palette", "range-selector"})
            EXPECT_EVENTUALLY(desktop.shows(role), false) << role;
        EXPECT_EVENTUALLY(desktop.activeWindow(), front);
        EXPECT_EVENTUALLY(desktop.x().inputFocus(), front);
        EXPECT_EVENTUALLY(isPointerFree(), true);
    }

    Desktop desktop;
    WindowID window = desktop.launch({"xlogo"});
    AppSettings settings = KestrunProcess::usualSettings();
    std::optional<KestrunProcess> kestrun;
};

} // namespace kestrun
