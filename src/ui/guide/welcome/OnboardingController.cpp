/*
 * Runs the welcome window: it fills the model on opening and then polls for the accessibility
 * permission. What the polling finds goes into the model that the view is built on, and the view's
 * buttons come back through OnboardingActions. Closing the window ends the polling and records the
 * guide as completed.
 */
#include "ui/guide/welcome/OnboardingController.h"

#include "engine/stores/Settings.h"
#include "engine/windows/WindowService.h"
#include "platform/Scheduler.h"
#include "ui/guide/welcome/OnboardingView.h"
#include "ui/kit/windows/ManagerChrome.h"

namespace kestrun {

namespace {

constexpr double permissionInterval = 1;
/// Long enough to read that access was granted.
constexpr double pauseBeforeMovingOn = 1.2;

} // namespace

void OnboardingController::show() {
    // The model is filled before the window is shown, so the first page starts from current facts.
    model_.restart(windows_.isTrusted(), ManualKeys(settings_, ui().keyboardLayout, hotKeys_),
                   readSystemTiling());
    ManagerController::show();
    watchPermission();
}

ManagerChrome* OnboardingController::makeRootView() {
    OnboardingActions actions{.onOpenSettings = [this] { onOpenSettings(); },
                              .onOpenManual = [this] { onOpenManual(); },
                              .onTurnOffTiling = [this] { turnOffTiling(); },
                              .onClose = closeAction()};
    return new ManagerChrome(L("Kestrun へようこそ", "Welcome to Kestrun"), "sparkles", closeAction(),
                             {560, 440}, new OnboardingView(model_, std::move(actions)));
}

void OnboardingController::windowWillClose() {
    timer_.reset();
    pause_.reset();
    settings_.setOnboardingCompleted(true);
}

void OnboardingController::turnOffTiling() {
    turnOffSystemTiling();
    model_.didTurnOffTiling(readSystemTiling());
}

void OnboardingController::watchPermission() {
    timer_ = ui().scheduler.after(permissionInterval, [this] {
        // The next check is booked first, so an early return in checkPermission() doesn't end the
        // polling.
        watchPermission();
        checkPermission();
    });
}

void OnboardingController::checkPermission() {
    const bool trusted = windows_.isTrusted();
    // The rest runs only on a change, so access that stays granted doesn't turn the page again and
    // again.
    if (trusted == model_.trusted()) return;
    model_.setTrusted(trusted);
    if (!trusted) return;

    // The tiling switches are the window manager's, so there were none to read before it ran.
    model_.setTiling(readSystemTiling());
    if (model_.step() != OnboardingStep::permission) return;
    window()->raise();
    pause_ = ui().scheduler.after(pauseBeforeMovingOn, [this] {
        // The user may have turned the page during the pause, and a second move would then skip
        // one.
        if (model_.step() == OnboardingStep::permission) model_.move(+1);
    });
}

} // namespace kestrun
