#pragma once

#include "platform/linux/clients/ClientList.h"
#include "platform/linux/x11/WindowManager.h"

namespace kestrun {

/// Knows which window is in front and which one each application last used. X11 has only the one active
/// window, and that may be a panel of ours, which doesn't count.
class FocusTracker {
public:
    FocusTracker(X11Connection& x11, WindowManager& windowManager, ClientList& clients);

    // Both refresh the client list.
    const ClientWindow* frontWindow();
    const ClientWindow* focusedWindow(Pid pid);

    /// Brings a managed window to the front with the keyboard.
    void activate(xcb_window_t window);

    /// Gives the keyboard to a window of ours that the window manager doesn't know of.
    void focusUnmanaged(xcb_window_t window);

    /// Keeps one of our windows from ever counting as the front one.
    Subscription addPanel(xcb_window_t window);

    /// Says that this window of ours is about to take the keyboard. When a panel hides, the keyboard goes
    /// back to the panel that had it before, while that one is still shown, and otherwise to the front
    /// window.
    void expectKeyboard(xcb_window_t window);

    /// Sent from the event loop with the new front window, which may be none.
    Signal<xcb_window_t> frontChanged;

private:
    using Panels = std::unordered_multiset<xcb_window_t>;

    /// The keyboard that a panel has let go of.
    struct Debt {
        xcb_window_t owner = XCB_NONE;
        bool panelWasManaged = true;
    };

    void update();
    bool isOldNews(xcb_window_t active);
    const ClientWindow* latestOnScreen() const;
    void remember(xcb_window_t window);
    void passKeyboardTo(xcb_window_t window);
    xcb_window_t lastLender();
    void announceChange();
    void notice(const xcb_generic_event_t& event);
    void giveKeyboardBack();

    X11Connection& x11_;
    WindowManager& windowManager_;
    ClientList& clients_;
    /// The windows that have been in front, the latest first.
    std::vector<xcb_window_t> history_;
    /// Shared with the subscriptions, as the toolkit may delete a panel after the platform has gone.
    std::shared_ptr<Panels> panels_ = std::make_shared<Panels>();
    xcb_window_t lastActive_ = XCB_NONE;
    /// Our latest activation, until the window manager has answered it.
    struct Activation {
        xcb_window_t window = XCB_NONE;
        xcb_timestamp_t time = 0;
    };
    std::optional<Activation> pendingActivation_;
    xcb_window_t panelWithKeyboard_ = XCB_NONE;
    /// The panels that had the keyboard before the one that has it now, the latest last; only those still
    /// shown. A window of another program's taking the keyboard ends the chain.
    std::vector<xcb_window_t> lenders_;
    xcb_window_t announcedFront_ = XCB_NONE;
    std::optional<Debt> debt_;
    Subscription clientChanges_;
    Subscription noticing_;
    Subscription givingBack_;
};

} // namespace kestrun
