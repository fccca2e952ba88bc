#pragma once

#include <functional>

class QLayout;

namespace kestrun {

class OnboardingModel;

/// What the buttons of the welcome guide do, apart from turning its pages.
struct OnboardingActions {
    std::function<void()> onOpenSettings;
    std::function<void()> onOpenManual;
    std::function<void()> onTurnOffTiling;
    std::function<void()> onClose;
};

namespace OnboardingPages {

/// The page of the model's step, as things stand.
QLayout* current(const OnboardingModel& model, const OnboardingActions& actions);

} // namespace OnboardingPages

} // namespace kestrun
