// Keeping the list and the desktop in step: the list follows the focus, the stacking order follows the list.

#include "ui/hud/controller/HUDController.h"

#include "platform/Accessibility.h"

namespace kestrun {
namespace {

// The time that the desktop gets for each step of a restacking, and to settle after the last.
constexpr double activationTime = 0.060;
constexpr double raiseTime = 0.025;
constexpr double settleTime = 0.150;

} // namespace

void HUDController::startFollowingFocus() {
    activationObserver_ = arranger_.windows().applications().activated.connect([this] {
        observeFocus();
        followFocusedWindow();
    });
    observeFocus();
}

void HUDController::stopFollowingFocus() {
    activationObserver_.reset();
    focusObserver_.reset();
}

/// Watches the front application, and none while that is Kestrun.
void HUDController::observeFocus() {
    const auto front = arranger_.windows().frontmostApplication();
    if (!front) return focusObserver_.reset();
    if (focusObserver_ && observedPID_ == front->pid) return;
    observedPID_ = front->pid;
    focusObserver_ = arranger_.windows().accessibility().observe(
        front->pid, Accessibility::Notification::focusedWindowChanged,
        [this](Element) { followFocusedWindow(); });
}

void HUDController::followFocusedWindow() {
    // Raising and bringing back windows move the focus themselves.
    if (!isVisible() || isFocusMoving()) return;
    const auto window = arranger_.windows().frontWindow();
    if (!window || !window->isStandard()) return;
    if (windowsOf(model_.selected()) == std::vector{*window}) return;
    // Off every display the window can't be listed, but the list may still be stale.
    if (const auto screen = arranger_.screens().screenOf(*window))
        model_.setScreen(screen);
    else
        model_.reloadWindows();
    selectInList(*window);
}

void HUDController::selectInList(const AXWindow& window) {
    if (const auto index = model_.indexOf(window)) model_.select(*index, false);
    model_.setCanUndo(arranger_.canUndo());
}

void HUDController::restack(std::vector<AXWindow> windows) {
    std::erase_if(windows, [](const AXWindow& window) { return window.isMinimized(); });
    settling_.reset();
    // Raising a window gives it the focus, but the user's next ⌥↓ is meant for the list.
    holdKeyboard();
    raiseLast(std::move(windows), std::nullopt);
}

/// Raises the windows from the back of the list to its front, one for each turn of the event loop.
void HUDController::raiseLast(std::vector<AXWindow> windows, std::optional<Pid> active) {
    if (windows.empty()) {
        restackTask_.reset();
        return settle(Reselect::first);
    }
    const auto window = windows.back();
    windows.pop_back();

    // Raising comes first. Activating brings the application's focused window forward, and until the raise
    // that may be one that belongs further back.
    window.raise();
    const bool activates = window.pid() != active;
    if (activates) arranger_.windows().applications().activate(window.pid());
    restackTask_ = ui_.scheduler.after(raiseTime + (activates ? activationTime : 0),
                                       [this, windows, window] { raiseLast(windows, window.pid()); });
}

/// Every key stays the panel's while the window manager hands the keyboard to windows that we raise or bring
/// back. Hiding the panel lets go.
void HUDController::holdKeyboard() {
    if (isVisible()) panel_->holdKeyboard(true);
}

/// The window manager moves the focus in its own time, so the list follows it only once the desktop has
/// settled; then the panel takes the keyboard back.
void HUDController::settle(Reselect reselect) {
    // A restacking under way settles when it ends.
    if (restackTask_) return;
    settling_ = ui_.scheduler.after(settleTime, [this, reselect] { takeKeyboardBack(reselect); });
}

void HUDController::takeKeyboardBack(Reselect reselect) {
    settling_.reset();
    if (!isVisible()) return;
    panel_->holdKeyboard(false);
    observeFocus();
    auto selection = windowsOf(model_.selected());
    if (reselect == Reselect::first && !selection.empty())
        selection.erase(selection.begin() + 1, selection.end());
    model_.reloadSelecting(selection);
    model_.setCanUndo(arranger_.canUndo());
    panel_->present();
}

} // namespace kestrun
