#pragma once

#include "platform/linux/x11/X11Connection.h"

#include <array>

namespace kestrun {

/// Talks to whichever window manager is running, the way a pager does.
///
/// Requests are carried out later and never answered, so there is a fence: the window manager is asked to
/// resize a helper window, and as it works in order, that resize proves everything before it done.
class WindowManager {
public:
    explicit WindowManager(X11Connection& x11);

    bool isRunning();
    /// It has started or ended. Sent from the event loop.
    Signal<> changed;

    bool supports(std::string_view hint);

    // All in pixels. The position is the outer corner of the decoration, the size that of the client window.
    void moveResize(xcb_window_t window, int x, int y, int width, int height);
    /// Gives the server's time of the request.
    xcb_timestamp_t activate(xcb_window_t window);
    void minimize(xcb_window_t window);
    void maximize(xcb_window_t window);
    void unmaximize(xcb_window_t window);
    void unshade(xcb_window_t window);
    void showOnAllDesktops(xcb_window_t window);

    /// Waits until every request so far has been carried out; false when that takes too long. Once a wait has
    /// failed, no time is spent on another until the window manager shows life again.
    bool catchUp();
    /// The same for everything that has happened on the desktop so far, whoever caused it.
    void catchUpWithDesktop();

private:
    void send(xcb_window_t window, std::string_view message, std::array<std::uint32_t, 5> data);
    void changeMaximized(xcb_window_t window, std::uint32_t change);
    void notice(const xcb_generic_event_t& event);
    void announceChange(const xcb_generic_event_t& event);
    void raiseFence();

    X11Connection& x11_;
    std::optional<xcb_window_t> identity_;
    bool isIdentityStale_ = true;
    bool wasRunning_ = false;

    xcb_window_t fenceWindow_;
    /// Tells one fence's answer from another's.
    std::uint16_t fenceWidth_ = 1;
    bool hasUnfencedRequests_ = false;
    bool isFenceOpen_ = false;
    bool isStalled_ = false;
    Subscription noticing_;
    Subscription announcing_;
};

} // namespace kestrun
