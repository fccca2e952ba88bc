#pragma once

#include "platform/OwnWindows.h"
#include "platform/linux/windows/FocusTracker.h"

namespace kestrun {

/// The toolkit shows our windows through its own connection, so one that "has been shown" may not be on
/// screen yet as far as ours is concerned. What needs it to be there is done when it is mapped.
class X11OwnWindows final : public OwnWindows {
public:
    X11OwnWindows(X11Connection& x11, WindowManager& windowManager, FocusTracker& focus);

    void setRole(Handle window, std::string_view role) override;
    void joinAllDesktops(Handle window) override;
    Subscription makeNonActivating(Handle window) override;
    void focus(Handle window) override;
    bool hasCompositor() override;
    bool blursBehind() override;
    bool hasTray() override;
    void setBlurRegion(Handle window, std::span<const Rect> region) override;

private:
    void watchCompositor();
    bool offersBlur();
    void noticeCompositor();
    void handle(const xcb_generic_event_t& event);
    void giveKeyboard(xcb_window_t window, bool bypassesWindowManager);

    X11Connection& x11_;
    WindowManager& windowManager_;
    FocusTracker& focus_;
    xcb_atom_t compositorSelection_;
    /// The compositor that blurs announces it with this property on the root, and reads the region that a
    /// window asks for from the same property on that window.
    xcb_atom_t blurRegion_;
    std::optional<int> selectionEventType_;
    bool hasCompositor_ = false;
    bool offersBlur_ = false;
    std::unordered_set<xcb_window_t> onAllDesktops_;
    xcb_window_t awaitingKeyboard_ = XCB_NONE;
    Subscription events_;
};

} // namespace kestrun
