#include "platform/linux/windows/FocusTracker.h"

namespace kestrun {

FocusTracker::FocusTracker(X11Connection& x11, WindowManager& windowManager, ClientList& clients)
    : x11_(x11), windowManager_(windowManager), clients_(clients),
      clientChanges_(clients.changed.connect([this] { announceChange(); })),
      events_(x11.events.connect([this](const auto& event) { handle(event); })) {
    announceChange();
}

const ClientWindow* FocusTracker::frontWindow() {
    update();
    // Between two windows, and while a panel hides, none is active; the last one stays in front meanwhile.
    return latestOnScreen();
}

const ClientWindow* FocusTracker::focusedWindow(Pid pid) {
    update();
    for (const auto window : history_) {
        const auto* client = clients_.find(window);
        if (!client || client->pid != pid || !clients_.isOnScreen(*client)) continue;
        return client->kind == ClientWindow::Kind::furniture ? nullptr : client;
    }
    for (const auto* client : clients_.ownedBy(pid))
        if (client->isOrdinary() && clients_.isOnScreen(*client)) return client;
    return nullptr;
}

void FocusTracker::activate(xcb_window_t window) {
    update();
    expectKeyboard(window);
    if (!panels_->contains(window)) remember(window);
    windowManager_.activate(window);
}

Subscription FocusTracker::addPanel(xcb_window_t window) {
    panels_->insert(window);
    std::erase(history_, window);
    return Subscription([panels = panels_, window] { panels->erase(panels->find(window)); });
}

void FocusTracker::expectKeyboard(xcb_window_t window) {
    panelWithKeyboard_ = panels_->contains(window) ? window : XCB_NONE;
}

void FocusTracker::update() {
    clients_.refresh();
    const xcb_window_t active = clients_.activeWindow();
    // A window may be active a moment before it is listed.
    if (active != XCB_NONE && !clients_.find(active)) return;
    if (std::exchange(lastActive_, active) == active || active == XCB_NONE) return;
    expectKeyboard(active);
    if (!panels_->contains(active)) remember(active);
}

const ClientWindow* FocusTracker::latestOnScreen() const {
    for (const auto window : history_)
        if (const auto* client = clients_.find(window); client && clients_.isOnScreen(*client)) return client;
    return nullptr;
}

void FocusTracker::remember(xcb_window_t window) {
    std::erase_if(history_,
                  [&](xcb_window_t earlier) { return earlier == window || !clients_.find(earlier); });
    history_.insert(history_.begin(), window);
}

void FocusTracker::announceChange() {
    const auto* client = frontWindow();
    const xcb_window_t front = client ? client->id : XCB_NONE;
    if (std::exchange(announcedFront_, front) != front) frontChanged.emit(front);
}

void FocusTracker::handle(const xcb_generic_event_t& event) {
    if (eventType(event) != XCB_UNMAP_NOTIFY) return;
    if (eventAs<xcb_unmap_notify_event_t>(event).window != panelWithKeyboard_) return;
    panelWithKeyboard_ = XCB_NONE;
    // Left to themselves, some window managers pick the topmost window, or the one under the pointer. They
    // may have done so already, so the history is read as it stood.
    const auto* front = latestOnScreen();
    if (!front) return;
    // IceWM doesn't notice a window that bypasses it taking the keyboard, and so sees nothing to give back.
    if (front->id == clients_.activeWindow())
        xcb_set_input_focus(x11_.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT, front->id, XCB_CURRENT_TIME);
    activate(front->id);
}

} // namespace kestrun
