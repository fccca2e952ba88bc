/*
 * Holds what the guide shows and emits changed once the new values are in place. The plain setters
 * stay silent when nothing differs, while restart() and didTurnOffTiling() emit regardless.
 */
#include "ui/guide/welcome/OnboardingModel.h"

#include <utility>

namespace kestrun {

void OnboardingModel::restart(bool trusted, ManualKeys keys, Features tiling) {
    step_ = OnboardingStep::welcome;
    trusted_ = trusted;
    keys_ = std::move(keys);
    tiling_ = std::move(tiling);
    tilingTurnedOff_ = false;
    changed.emit();
}

void OnboardingModel::move(int steps) {
    const int index = static_cast<int>(step_) + steps;
    // The valid indices are 0 to 4, so move(+1) on the last page gives 5 and is dropped.
    if (index < 0 || index >= onboardingStepCount) return;
    step_ = static_cast<OnboardingStep>(index);
    changed.emit();
}

void OnboardingModel::setTrusted(bool trusted) {
    if (std::exchange(trusted_, trusted) != trusted) changed.emit();
}

void OnboardingModel::setTiling(Features tiling) {
    if (tiling == tiling_) return;
    tiling_ = std::move(tiling);
    changed.emit();
}

void OnboardingModel::didTurnOffTiling(Features stillOn) {
    tiling_ = std::move(stillOn);
    // If a feature is still on, this stays false.
    tilingTurnedOff_ = tiling_.empty();
    changed.emit();
}

} // namespace kestrun
