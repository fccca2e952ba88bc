#pragma once

#include "platform/linux/clients/ClientReader.h"

#include <unordered_map>
#include <unordered_set>

namespace kestrun {

/// A copy of the window manager's windows. Events only mark what has changed; `refresh` then fetches all of
/// that at once, so reading costs no round trip while nothing moves. The new places of windows that moved
/// are asked for before the program sleeps, so that a refresh after a pause seldom waits for them.
class ClientList {
public:
    using Clients = std::vector<const ClientWindow*>;

    explicit ClientList(X11Connection& x11);

    /// Call it before reading. It ends the life of the pointers given out before.
    void refresh();

    const ClientWindow* find(xcb_window_t window) const;
    const ClientWindow* withTopLevel(xcb_window_t topLevel) const;
    Clients oldestFirst() const { return resolve(oldestFirst_); }
    Clients frontToBack() { return stacked(oldestFirst()); }
    /// Front to back.
    Clients ownedBy(Pid pid);
    /// The windows on screen that may reserve some of it.
    Clients docks() const;
    /// The window that says most about the process: a normal one, else a dialog, else any.
    const ClientWindow* representative(Pid pid) const;

    xcb_window_t activeWindow() const { return activeWindow_; }
    /// The server's time at the latest change of the active window that has been heard of; 0 before any.
    xcb_timestamp_t activeWindowTime() const { return activeWindowTime_; }
    std::uint32_t currentDesktop() const { return currentDesktop_; }
    bool isOnCurrentDesktop(const ClientWindow& client) const;
    bool isOnScreen(const ClientWindow& client) const;

    /// Windows came or went, or another became the active one. Sent from the event loop after a refresh.
    Signal<> changed;
    /// Follows `changed`, once in each window's life: a restarted window manager lists them all anew.
    Signal<xcb_window_t> appeared;

private:
    using Windows = std::vector<xcb_window_t>;
    using WindowSet = std::unordered_set<xcb_window_t>;

    void notice(const xcb_generic_event_t& event);
    void noticeProperty(const xcb_property_notify_event_t& change);
    void announceChanges();

    void readRoot();
    void admit(const Windows& listed);
    void index(const Windows& listed);
    Clients stacked(Clients clients);
    void readStaleClients();
    void prefetchGeometry();
    void takePrefetchedGeometry();
    ClientReader::Clients take(WindowSet& stale);
    void forget(xcb_window_t window);
    Clients resolve(const Windows& windows) const;

    X11Connection& x11_;
    ClientReader reader_;

    std::unordered_map<xcb_window_t, ClientWindow> clients_;
    std::unordered_map<xcb_window_t, xcb_window_t> clientByTopLevel_;
    std::unordered_map<Pid, Windows> windowsByPid_;
    WindowSet withStruts_;
    Windows oldestFirst_;
    /// How far each of the root's children is from the back.
    std::unordered_map<xcb_window_t, int> levels_;
    xcb_window_t activeWindow_ = XCB_NONE;
    xcb_timestamp_t activeWindowTime_ = 0;
    std::uint32_t currentDesktop_ = 0;

    bool isRootStale_ = true;
    bool areLevelsStale_ = true;
    Windows destroyed_;
    WindowSet staleTopLevels_;
    WindowSet staleProperties_;
    WindowSet staleGeometry_;
    /// Not yet taken in. A window that moves again meanwhile is stale once more and read afresh.
    std::optional<ClientReader::GeometryRequests> prefetched_;

    bool hasNews_ = false;
    WindowSet announced_;
    Subscription noticing_;
    Subscription announcing_;
    Subscription prefetching_;
};

} // namespace kestrun
