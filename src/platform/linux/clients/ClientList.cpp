/*
 * Mirrors the window manager's list of windows, so that lookups need not ask the X server each
 * time. Incoming events only mark what has become stale; `refresh` then reads those parts again,
 * the root's list before the windows themselves. Before the connection sleeps, geometry is
 * requested ahead, for the next refresh to collect. When the list, the active window or the
 * desktop has changed, or a known window was destroyed, `announceChanges` refreshes and then tells
 * the listeners.
 */
#include "platform/linux/clients/ClientList.h"

#include <algorithm>

namespace kestrun {
// Windows found by this first refresh are recorded as announced, so `appeared` is not emitted for
// them.
ClientList::ClientList(X11Connection& x11)
    : x11_(x11), reader_(x11), noticing_(x11.received.connect([this](const auto& event) { notice(event); })),
      announcing_(x11.events.connect([this](const auto&) { announceChanges(); })),
      prefetching_(x11.sleeping.connect([this] { prefetchGeometry(); })) {
    refresh();
    announced_.insert(oldestFirst_.begin(), oldestFirst_.end());
}

void ClientList::refresh() {
    // Events come first because they set the stale marks tested below. Prefetched answers are
    // taken before the last step, which then reads only what they left stale.
    x11_.receiveEvents();
    if (std::exchange(isRootStale_, false)) readRoot();
    takePrefetchedGeometry();
    if (!staleTopLevels_.empty() || !staleProperties_.empty() || !staleGeometry_.empty()) readStaleClients();
}

const ClientWindow* ClientList::find(xcb_window_t window) const {
    const auto found = clients_.find(window);
    return found == clients_.end() ? nullptr : &found->second;
}

const ClientWindow* ClientList::withTopLevel(xcb_window_t topLevel) const {
    // The index can lag behind a reparenting, so the client must itself still name this top-level
    // window.
    const auto found = clientByTopLevel_.find(topLevel);
    const auto* client = found == clientByTopLevel_.end() ? nullptr : find(found->second);
    return client && client->topLevel == topLevel ? client : nullptr;
}

ClientList::Clients ClientList::ownedBy(Pid pid) {
    const auto found = windowsByPid_.find(pid);
    return found == windowsByPid_.end() ? Clients{} : stacked(resolve(found->second));
}

const ClientWindow* ClientList::representative(Pid pid) const {
    const auto found = windowsByPid_.find(pid);
    if (found == windowsByPid_.end()) return nullptr;
    // The first normal window wins, which is the oldest, as the list runs by age. Failing that,
    // the last ordinary one is taken, or else the first of any kind: of other, ordinary, ordinary,
    // other, the third is chosen.
    const ClientWindow* any = nullptr;
    for (const auto window : found->second) {
        const auto* client = find(window);
        if (client && client->kind == ClientWindow::Kind::normal) return client;
        if (client && (!any || client->isOrdinary())) any = client;
    }
    return any;
}

ClientList::Clients ClientList::docks() const {
    Clients docks = resolve({withStruts_.begin(), withStruts_.end()});
    std::erase_if(docks, [this](const auto* dock) { return !isOnScreen(*dock); });
    return docks;
}

bool ClientList::isOnCurrentDesktop(const ClientWindow& client) const {
    // A window without a desktop counts as being on the current one, whichever that is.
    return client.desktop.value_or(currentDesktop_) == currentDesktop_;
}

bool ClientList::isOnScreen(const ClientWindow& client) const {
    return isOnCurrentDesktop(client) && !client.isMinimized;
}

void ClientList::notice(const xcb_generic_event_t& event) {
    switch (eventType(event)) {
    case XCB_PROPERTY_NOTIFY: noticeProperty(eventAs<xcb_property_notify_event_t>(event)); break;
    case XCB_CONFIGURE_NOTIFY: {
        // While the user drags a window, only its decoration reports moving.
        const auto window = eventAs<xcb_configure_notify_event_t>(event).window;
        // The event may name the client or its decoration; either way the mark goes to the
        // client's id.
        if (const auto* client = clients_.contains(window) ? find(window) : withTopLevel(window))
            staleGeometry_.insert(client->id);
        // This event also reports restacking, so the levels go stale even when the window is no
        // client of ours.
        areLevelsStale_ = true;
        break;
    }
    case XCB_REPARENT_NOTIFY:
        for (auto* stale : {&staleTopLevels_, &staleGeometry_})
            stale->insert(eventAs<xcb_reparent_notify_event_t>(event).window);
        break;
    case XCB_DESTROY_NOTIFY: {
        const auto window = eventAs<xcb_destroy_notify_event_t>(event).window;
        // Lets a new window that reuses the id be announced in its turn.
        announced_.erase(window);
        if (!clients_.contains(window)) break;
        // The id may already name a new window, which has to be met afresh.
        destroyed_.push_back(window);
        // The list itself may look unchanged if the id was reused, so reading the root is forced;
        // `admit` then drops the old entry.
        isRootStale_ = hasNews_ = true;
        break;
    }
    default: break;
    }
}

void ClientList::noticeProperty(const xcb_property_notify_event_t& change) {
    if (change.window != x11_.root()) {
        if (!reader_.isRelevant(change.atom)) return;
        staleProperties_.insert(change.window);
        staleGeometry_.insert(change.window);
        return;
    }
    const auto is = [&](std::string_view name) { return change.atom == x11_.atom(name); };
    if (is("_NET_ACTIVE_WINDOW")) activeWindowTime_ = change.time;
    if (is("_NET_CLIENT_LIST") || is("_NET_ACTIVE_WINDOW") || is("_NET_CURRENT_DESKTOP"))
        isRootStale_ = hasNews_ = true;
}

void ClientList::announceChanges() {
    // Cleared before the refresh, so news that arrives during it or from a listener is kept for
    // another round.
    if (!std::exchange(hasNews_, false)) return;
    refresh();
    // Ids rather than pointers, because a listener may cause a refresh that erases clients.
    // `changed` goes out first, when the list already holds the newcomers.
    Windows newcomers;
    for (const auto* client : oldestFirst())
        if (announced_.insert(client->id).second) newcomers.push_back(client->id);
    changed.emit();
    for (const auto window : newcomers) appeared.emit(window);
}

void ClientList::readRoot() {
    // All three are requested before the first is collected, which costs one wait for the server
    // instead of three.
    const auto list = x11_.requestProperty(x11_.root(), "_NET_CLIENT_LIST");
    const auto active = x11_.requestProperty(x11_.root(), "_NET_ACTIVE_WINDOW");
    const auto desktop = x11_.requestProperty(x11_.root(), "_NET_CURRENT_DESKTOP");
    const auto property = x11_.collect(list);
    const auto items = property.values(XCB_ATOM_WINDOW);
    const Windows listed(items.begin(), items.end());
    activeWindow_ = x11_.collect(active).value(XCB_ATOM_WINDOW).value_or(XCB_NONE);
    currentDesktop_ = x11_.collect(desktop).value(XCB_ATOM_CARDINAL).value_or(0);
    // `index` groups windows by process id, which `admit` reads for the newcomers, so it has to
    // come second.
    admit(listed);
    index(listed);
}

void ClientList::admit(const Windows& listed) {
    // Must precede the insertion below: if window 7 was destroyed and its id reused, `try_emplace`
    // would otherwise find the old entry and keep its outdated contents.
    for (const auto window : std::exchange(destroyed_, {})) forget(window);
    const WindowSet staying(listed.begin(), listed.end());
    for (const auto window : oldestFirst_)
        if (!staying.contains(window)) forget(window);

    ClientReader::Clients newcomers;
    for (const auto window : listed) {
        const auto [entry, isNew] = clients_.try_emplace(window);
        if (!isNew) continue;
        entry->second.id = window;
        // These pointers are held while more entries are added, so `clients_` must be a container
        // that keeps its elements in place.
        newcomers.push_back(&entry->second);
        // Listening starts before the properties and geometry are read, so a change in between is
        // reported, not missed.
        x11_.listenTo(window);
        for (auto* stale : {&staleTopLevels_, &staleProperties_, &staleGeometry_}) stale->insert(window);
    }
    reader_.readPids(newcomers);
}

void ClientList::index(const Windows& listed) {
    // Some window managers reshuffle their list, so the windows we knew keep their places.
    WindowSet unplaced(listed.begin(), listed.end());
    // Erasing from `unplaced` both tests and ticks off a window, leaving the new ones for the loop
    // below. Known 3, 5, 8 and listed 8, 3, 9 give 3, 8 and then 3, 8, 9.
    std::erase_if(oldestFirst_, [&](xcb_window_t window) { return unplaced.erase(window) == 0; });
    for (const auto window : listed)
        if (unplaced.erase(window)) oldestFirst_.push_back(window);

    windowsByPid_.clear();
    // Filled in order of age, which `representative` relies on.
    for (const auto* client : oldestFirst()) windowsByPid_[client->pid].push_back(client->id);
}

/// Asks the server, because Xfwm4 and IceWM let _NET_CLIENT_LIST_STACKING fall behind.
ClientList::Clients ClientList::stacked(Clients clients) {
    if (clients.size() < 2) return clients;
    if (std::exchange(areLevelsStale_, false)) {
        levels_.clear();
        // A later place in the server's list gives a higher level, and the sort puts higher levels
        // first: A, B, C get 1, 2, 3 and come out as C, B, A. A window missing from the list gets
        // 0 and goes last.
        for (int level = 0; const auto window : x11_.topLevelWindows()) levels_[window] = ++level;
    }
    std::ranges::stable_sort(clients, std::greater(),
                             [this](const auto* client) { return levels_[client->topLevel]; });
    return clients;
}

void ClientList::readStaleClients() {
    const auto reparented = take(staleTopLevels_);
    // The old index entry has to go before the read below replaces `topLevel`, which is its key.
    // It stays if it already belongs to another client.
    for (const auto* client : reparented)
        if (withTopLevel(client->topLevel) == client) clientByTopLevel_.erase(client->topLevel);
    reader_.readTopLevels(reparented);
    for (const auto* client : reparented) {
        clientByTopLevel_[client->topLevel] = client->id;
        // The decoration is a window of its own, whose moves are reported only if we listen to it
        // too.
        x11_.listenTo(client->topLevel);
        areLevelsStale_ = true;
    }
    const auto altered = take(staleProperties_);
    reader_.readProperties(altered);
    for (const auto* client : altered)
        if (!client->struts.empty()) withStruts_.insert(client->id);
    // Forgetting comes last, since it erases entries that the lists above point to.
    for (const auto window : reader_.readGeometry(take(staleGeometry_))) forget(window);
}

void ClientList::prefetchGeometry() {
    // One batch is under way at a time; until it is answered, newly stale windows wait in
    // `staleGeometry_`.
    if (prefetched_ && !reader_.isAnswered(*prefetched_)) return;
    // Windows that go on moving, as they do while the user drags one, are asked about once per turn.
    takePrefetchedGeometry();
    if (staleGeometry_.empty()) return;
    std::vector<xcb_window_t> windows;
    for (const auto window : std::exchange(staleGeometry_, {}))
        if (clients_.contains(window)) windows.push_back(window);
    // Only sends the requests. The answers can arrive while the program sleeps, so that the next
    // refresh seldom has to wait.
    if (!windows.empty()) prefetched_ = reader_.requestGeometry(std::move(windows));
}

void ClientList::takePrefetchedGeometry() {
    if (!prefetched_) return;
    const auto requests = *std::exchange(prefetched_, std::nullopt);
    const auto contents = reader_.collect(requests);
    // Whatever was read while waiting may be news of a later move.
    x11_.receiveEvents();
    for (std::size_t index = 0; const auto window : requests.windows) {
        // Advanced before the `continue` below, so that windows and answers stay in step.
        const auto& content = contents[index++];
        auto found = clients_.find(window);
        // A window marked again since the request has moved on, so its answer is outdated. It is
        // skipped and stays marked for the usual read.
        if (found == clients_.end() || staleGeometry_.contains(window)) continue;
        // The usual read finds out whether it is really gone, and forgets it.
        if (content)
            found->second.content = *content;
        else
            staleGeometry_.insert(window);
    }
}

ClientReader::Clients ClientList::take(WindowSet& stale) {
    ClientReader::Clients clients;
    // The set is emptied whole. Ids without a client are dropped, as events also come from
    // decorations and other windows.
    for (const auto window : std::exchange(stale, {}))
        if (const auto found = clients_.find(window); found != clients_.end())
            clients.push_back(&found->second);
    return clients;
}

void ClientList::forget(xcb_window_t window) {
    const auto* client = find(window);
    if (!client) return;
    // Done while the entry still exists, as its `topLevel` is the key. The age and process lists
    // keep the id until the root is next read, and lookups through `find` skip it meanwhile.
    if (withTopLevel(client->topLevel) == client) clientByTopLevel_.erase(client->topLevel);
    withStruts_.erase(window);
    clients_.erase(window);
}

// Keeps the order of the ids and leaves out those already forgotten. The pointers last only until
// their clients are forgotten.
ClientList::Clients ClientList::resolve(const Windows& windows) const {
    Clients clients;
    for (const auto window : windows)
        if (const auto* client = find(window)) clients.push_back(client);
    return clients;
}

} // namespace kestrun
