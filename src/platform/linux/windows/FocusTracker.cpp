#include "platform/linux/windows/FocusTracker.h"

namespace kestrun {

FocusTracker::FocusTracker(X11Connection& x11, WindowManager& windowManager, ClientList& clients)
    : x11_(x11), windowManager_(windowManager), clients_(clients),
      clientChanges_(clients.changed.connect([this] { announceChange(); })),
      noticing_(x11.received.connect([this](const auto& event) { notice(event); })),
      givingBack_(x11.events.connect([this](const auto&) { giveKeyboardBack(); })) {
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
    const auto time = windowManager_.activate(window);
    // Without the server's time there is nothing to tell old news by.
    pendingActivation_ = time == XCB_CURRENT_TIME ? std::nullopt : std::optional(Activation{window, time});
}

void FocusTracker::focusUnmanaged(xcb_window_t window) {
    // If a panel has just made way, the window manager is about to pass the keyboard on. It must go first.
    windowManager_.catchUpWithDesktop();
    update();
    xcb_set_input_focus(x11_.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    expectKeyboard(window);
}

Subscription FocusTracker::addPanel(xcb_window_t window) {
    panels_->insert(window);
    std::erase(history_, window);
    return Subscription([panels = panels_, window] { panels->erase(panels->find(window)); });
}

void FocusTracker::expectKeyboard(xcb_window_t window) {
    passKeyboardTo(window);
    debt_.reset();
}

void FocusTracker::update() {
    clients_.refresh();
    const xcb_window_t active = clients_.activeWindow();
    // A window may be active a moment before it is listed.
    if (active != XCB_NONE && !clients_.find(active)) return;
    if (isOldNews(active)) return;
    if (std::exchange(lastActive_, active) == active || active == XCB_NONE) return;
    passKeyboardTo(active);
    if (!panels_->contains(active)) remember(active);
}

/// A window that was active before the window manager carried out our activation mustn't take the place
/// of the one we have just brought forward, as it would when several are activated in quick succession.
bool FocusTracker::isOldNews(xcb_window_t active) {
    if (!pendingActivation_) return false;
    const auto since = static_cast<std::int32_t>(clients_.activeWindowTime() - pendingActivation_->time);
    if (active != pendingActivation_->window && since <= 0) return true;
    pendingActivation_.reset();
    return false;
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

/// A panel that takes the keyboard from another, such as an editor opened from the layout panel, lends it
/// back when it hides.
void FocusTracker::passKeyboardTo(xcb_window_t window) {
    if (!panels_->contains(window)) {
        lenders_.clear();
        panelWithKeyboard_ = XCB_NONE;
        return;
    }
    std::erase(lenders_, window);
    if (const auto lender = std::exchange(panelWithKeyboard_, window); lender != XCB_NONE && lender != window)
        lenders_.push_back(lender);
}

/// The panel that the keyboard goes back to, which has it from then on. None when every lender has gone.
xcb_window_t FocusTracker::lastLender() {
    while (!lenders_.empty()) {
        const auto lender = lenders_.back();
        lenders_.pop_back();
        if (panels_->contains(lender)) return lender;
    }
    return XCB_NONE;
}

void FocusTracker::announceChange() {
    const auto* client = frontWindow();
    const xcb_window_t front = client ? client->id : XCB_NONE;
    if (std::exchange(announcedFront_, front) != front) frontChanged.emit(front);
}

/// Left to themselves, some window managers focus the topmost window, or the one under the pointer. So the
/// owner is noted the moment the panel hides, before their choice is heard of.
void FocusTracker::notice(const xcb_generic_event_t& event) {
    if (eventType(event) != XCB_UNMAP_NOTIFY) return;
    const xcb_window_t hidden = eventAs<xcb_unmap_notify_event_t>(event).window;
    std::erase(lenders_, hidden);
    if (hidden != panelWithKeyboard_) return;
    const bool wasManaged = clients_.find(std::exchange(panelWithKeyboard_, XCB_NONE));
    if (const auto lender = lastLender(); lender != XCB_NONE) {
        debt_ = Debt{lender, wasManaged};
    } else if (const auto* front = latestOnScreen()) {
        debt_ = Debt{front->id, wasManaged};
    }
}

void FocusTracker::giveKeyboardBack() {
    const auto debt = std::exchange(debt_, std::nullopt);
    if (!debt) return;
    // The window manager can't activate a panel that it doesn't know of.
    if (panels_->contains(debt->owner) && !clients_.find(debt->owner)) return focusUnmanaged(debt->owner);
    // After a window that bypassed them, IceWM and Xfwm4 believe that the owner has the keyboard already.
    if (!debt->panelWasManaged)
        xcb_set_input_focus(x11_.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT, debt->owner, XCB_CURRENT_TIME);
    activate(debt->owner);
}

} // namespace kestrun
