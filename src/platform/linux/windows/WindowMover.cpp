#include "platform/linux/windows/WindowMover.h"

#include <algorithm>

namespace kestrun {
namespace {

// For what a window goes on doing after the window manager has answered: what is sure to come, and what may.
constexpr std::chrono::milliseconds certainAftermath{1000};
constexpr std::chrono::milliseconds possibleAftermath{250};

/// Whether the decoration has its full size, which it doesn't while it is animated.
bool isAtRest(X11Connection& x11, const ClientWindow& client) {
    const auto outer =
        owned(xcb_get_geometry_reply(x11.xcb(), xcb_get_geometry(x11.xcb(), client.topLevel), nullptr));
    return !outer || client.isShaded ||
           (outer->width >= client.content.width && outer->height >= client.content.height);
}

} // namespace

WindowMover::WindowMover(X11Connection& x11, WindowManager& windowManager, ClientList& clients,
                         X11Screens& screens, Scheduler& scheduler)
    : x11_(x11), windowManager_(windowManager), clients_(clients), screens_(screens), scheduler_(scheduler) {}

void WindowMover::setPosition(xcb_window_t window, Point position) {
    if (std::isfinite(position.x) && std::isfinite(position.y)) changeOf(window).position = position;
}

void WindowMover::setSize(xcb_window_t window, Size size) {
    if (std::isfinite(size.width) && std::isfinite(size.height)) changeOf(window).size = size;
}

void WindowMover::setMinimized(xcb_window_t window, bool minimized) {
    unconfirmed_.insert(window);
    if (minimized) return windowManager_.minimize(window);
    // Activation is the one way back that every window manager honours.
    windowManager_.activate(window);
    returning_.push_back(window);
}

bool WindowMover::settle(xcb_window_t window) {
    if (queued_.contains(window) || unconfirmed_.contains(window)) settleAll();
    return !unconfirmed_.contains(window) && windowManager_.isRunning();
}

void WindowMover::settleAll() {
    sendChanges();
    if (!windowManager_.catchUp()) return;
    retryTiledWindows();
    if (!windowManager_.catchUp()) return;
    unconfirmed_.clear();
    // Openbox lets a window fly back from the task bar, and until it lands its position means nothing.
    await(std::exchange(returning_, {}), certainAftermath,
          [this](const ClientWindow& client) { return isAtRest(x11_, client); });
}

WindowMover::Change& WindowMover::changeOf(xcb_window_t window) {
    if (queued_.empty()) sending_ = scheduler_.after(0, [this] { sendChanges(); });
    return queued_[window];
}

void WindowMover::sendChanges() {
    if (queued_.empty()) return;
    const Changes changes = std::exchange(queued_, {});
    sending_.reset();

    // Half a change is completed from the window's frame, which has to be the one after the last change.
    const auto needsFrame = [this](const auto& entry) {
        return unconfirmed_.contains(entry.first) && !(entry.second.position && entry.second.size);
    };
    if (std::ranges::any_of(changes, needsFrame)) windowManager_.catchUp();

    setFree(changes);
    const auto space = screens_.coordinateSpace();
    clients_.refresh();
    for (const auto& [window, change] : changes)
        if (const auto* client = clients_.find(window)) place(*client, change, space);
}

/// A maximised or shaded window ignores requests to move, and its margins change as it is set free.
void WindowMover::setFree(const Changes& changes) {
    clients_.refresh();
    bool isAnyHeld = false;
    std::map<xcb_window_t, Margins> formerShadows;
    std::vector<xcb_window_t> ownFrames;
    for (const auto& [window, change] : changes) {
        const auto* client = clients_.find(window);
        if (!client || !(client->isShaded || client->isMaximized)) continue;
        if (client->isShaded) windowManager_.unshade(window);
        if (client->isMaximized) {
            windowManager_.unmaximize(window);
            formerShadows[window] = client->shadow;
            if (client->decoration == Margins{}) ownFrames.push_back(window);
        }
        unconfirmed_.insert(window);
        isAnyHeld = true;
    }
    if (!isAnyHeld || !windowManager_.catchUp()) return;
    if (windowManager_.supports("_GTK_FRAME_EXTENTS"))
        awaitShadows(formerShadows);
    else
        awaitNewHints(std::move(ownFrames));
}

/// A window in one of KWin's own tiles, where every Shift-drag ends, ignores requests to move, and nothing
/// marks it as tiled. Being maximised takes it out of the tile, and from there it can be set free.
void WindowMover::retryTiledWindows() {
    if (attempts_.empty()) return;
    clients_.refresh();
    auto ignored = std::exchange(attempts_, {});
    std::erase_if(ignored, [this](const auto& entry) {
        const auto* client = clients_.find(entry.first);
        return !client || !client->allowsResizing || client->content != entry.second.formerContent;
    });
    if (ignored.empty() || x11_.windowManagerName() != "KWin") return;

    for (const auto& [window, attempt] : ignored) {
        windowManager_.maximize(window);
        queued_[window] = attempt.change;
    }
    windowManager_.catchUp();
    sendChanges();
    attempts_.clear();
}

/// A program that draws its own frame has no shadow while maximised, and takes its time to say it is back.
void WindowMover::awaitShadows(const std::map<xcb_window_t, Margins>& formerShadows) {
    std::vector<xcb_window_t> windows;
    auto timeout = possibleAftermath;
    for (const auto& [window, shadow] : formerShadows) {
        windows.push_back(window);
        const auto* client = clients_.find(window);
        if (client && client->hasHadShadow && shadow == Margins{}) timeout = certainAftermath;
    }
    await(windows, timeout, [&](const ClientWindow& client) {
        return client.decoration != Margins{} || client.shadow != formerShadows.at(client.id);
    });
}

/// Without a compositor such a program has no shadow to wait for, yet once set free it may still ask for a
/// size of its own, the one it had before it was maximised. It does so right after it gives its size hints
/// anew, and the window manager must have heard that request before ours.
void WindowMover::awaitNewHints(std::vector<xcb_window_t> windows) {
    if (windows.empty()) return;
    const auto hints = x11_.atom("WM_NORMAL_HINTS");
    const auto isLastNewHint = [&](const xcb_generic_event_t& event) {
        const auto& change = eventAs<xcb_property_notify_event_t>(event);
        return eventType(event) == XCB_PROPERTY_NOTIFY && change.atom == hints &&
               std::erase(windows, change.window) > 0 && windows.empty();
    };
    x11_.waitFor(isLastNewHint, possibleAftermath);
    windowManager_.catchUpWithDesktop();
}

void WindowMover::await(const std::vector<xcb_window_t>& windows, std::chrono::milliseconds timeout,
                        const std::function<bool(const ClientWindow&)>& isReady) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    const auto isDone = [&](xcb_window_t window) {
        clients_.refresh();
        const auto* client = clients_.find(window);
        return !client || isReady(*client);
    };
    const auto anyEvent = [](const xcb_generic_event_t&) { return true; };
    for (const auto window : windows)
        while (!isDone(window) && Clock::now() < deadline)
            x11_.waitFor(anyEvent, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
}

void WindowMover::place(const ClientWindow& client, const Change& change, const CoordinateSpace& space) {
    const Rect now = space.toPoints(client.visibleFrame());
    const Rect wanted = Rect::from(change.position.value_or(now.origin()), change.size.value_or(now.size()));
    const Rect outer = client.shadow.around(space.toPixels(wanted));
    const Rect inner = client.decoration.inside(outer);
    const Rect content = Rect::from({inner.x, inner.y}, client.sizeHints.fit({inner.width, inner.height}));

    // Asking a terminal again for the size it has just rounded would only cost another wait.
    if (content == client.content && !unconfirmed_.contains(client.id)) return;
    const auto whole = [](double pixels) { return static_cast<int>(pixels); };
    windowManager_.moveResize(client.id, whole(outer.x), whole(outer.y), whole(content.width),
                              whole(content.height));
    if (content == client.content)
        attempts_.erase(client.id);
    else
        attempts_[client.id] = {{wanted.origin(), wanted.size()}, client.content};
    unconfirmed_.insert(client.id);
}

} // namespace kestrun
