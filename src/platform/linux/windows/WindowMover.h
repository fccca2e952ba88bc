#pragma once

#include "platform/Scheduler.h"
#include "platform/linux/clients/ClientList.h"
#include "platform/linux/screens/X11Screens.h"
#include "platform/linux/x11/WindowManager.h"

namespace kestrun {

/// Collects changes to windows and hands them to the window manager as one batch, with one request for each
/// window: when one of them is read, or else when the event loop next turns. Positions and sizes are in
/// points.
class WindowMover {
public:
    WindowMover(X11Connection& x11, WindowManager& windowManager, ClientList& clients, X11Screens& screens,
                Scheduler& scheduler);

    void setPosition(xcb_window_t window, Point position);
    void setSize(xcb_window_t window, Size size);
    void setMinimized(xcb_window_t window, bool minimized);

    /// Waits for the window's changes, if it has any. False while the window manager has yet to make them.
    bool settle(xcb_window_t window);
    void settleAll();

private:
    struct Change {
        std::optional<Point> position;
        std::optional<Size> size;
    };
    /// A request that should have changed the window.
    struct Attempt {
        Change change;
        Rect formerContent;
    };
    using Changes = std::map<xcb_window_t, Change>;

    Change& changeOf(xcb_window_t window);
    void sendChanges();
    void setFree(const Changes& changes);
    void retryTiledWindows();
    void awaitShadows(const std::map<xcb_window_t, Margins>& formerShadows);
    void awaitNewHints(std::vector<xcb_window_t> windows);
    void await(const std::vector<xcb_window_t>& windows, std::chrono::milliseconds timeout,
               const std::function<bool(const ClientWindow&)>& isReady);
    void place(const ClientWindow& client, const Change& change, const CoordinateSpace& space);

    X11Connection& x11_;
    WindowManager& windowManager_;
    ClientList& clients_;
    X11Screens& screens_;
    Scheduler& scheduler_;
    Changes queued_;
    /// Sent, but not known to have been carried out.
    std::unordered_set<xcb_window_t> unconfirmed_;
    std::map<xcb_window_t, Attempt> attempts_;
    /// On their way back from being minimised.
    std::vector<xcb_window_t> returning_;
    Subscription sending_;
};

} // namespace kestrun
