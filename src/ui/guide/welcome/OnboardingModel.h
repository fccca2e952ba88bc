#pragma once

#include "core/base/Signal.h"
#include "core/settings/SystemTilingFeature.h"
#include "ui/guide/ManualKeys.h"

namespace kestrun {

/// The pages of the welcome guide, in order.
enum class OnboardingStep { welcome, permission, tiling, tryIt, done };

inline constexpr int onboardingStepCount = static_cast<int>(OnboardingStep::done) + 1;

/// What the welcome guide shows.
class OnboardingModel {
public:
    using Features = std::vector<SystemTilingFeature>;

    OnboardingStep step() const { return step_; }
    bool trusted() const { return trusted_; }
    /// The features of the desktop's own tiling that are on.
    const Features& tiling() const { return tiling_; }
    /// Whether it was the guide's button that left none of them on.
    bool tilingTurnedOff() const { return tilingTurnedOff_; }
    const ManualKeys& keys() const { return keys_; }

    /// Goes back to the first page with these facts.
    void restart(bool trusted, ManualKeys keys, Features tiling);

    /// Does nothing where that would leave the guide.
    void move(int steps);
    void setTrusted(bool trusted);
    void setTiling(Features tiling);
    void didTurnOffTiling(Features stillOn);

    Signal<> changed;

private:
    OnboardingStep step_ = OnboardingStep::welcome;
    bool trusted_ = false;
    Features tiling_;
    bool tilingTurnedOff_ = false;
    ManualKeys keys_;
};

} // namespace kestrun
