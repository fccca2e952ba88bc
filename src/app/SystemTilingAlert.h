#pragma once

#include "core/base/Signal.h"
#include "core/settings/SystemTilingFeature.h"
#include "ui/kit/UIContext.h"

namespace kestrun {

class Feedback;
class Settings;
class SystemTiling;

/// The window manager's own tiling reacts to the same drags as ours. This offers to switch it off, and
/// remembers what it switched off so that exactly that can be restored.
class SystemTilingAlert {
public:
    using Features = std::vector<SystemTilingFeature>;

    SystemTilingAlert(const UIContext& ui, SystemTiling& switches, Settings& settings, Feedback& feedback)
        : ui_(ui), switches_(switches), settings_(settings), feedback_(feedback) {}

    /// A feature that this desktop doesn't have is neither on nor off.
    Features enabledFeatures() const { return features(true); }

    /// The recorded features that are still off.
    Features turnedOffByKestrun() const;

    /// Whether something is off, and none of it by our doing.
    bool offWithoutRecord() const;

    /// The user has answered the question, and the answer has been carried out.
    Signal<> answered;

    /// Asks only when the settings allow it and something is on.
    void checkAtLaunch();
    void checkNow();
    void turnOffEnabled();
    void restore();
    void openSystemSettings();

private:
    Features features(bool enabled) const;
    void present(const Features& features, bool atLaunch);
    void turnOff(const Features& features);

    UIContext ui_;
    SystemTiling& switches_;
    Settings& settings_;
    Feedback& feedback_;
    Subscription alert_;
};

} // namespace kestrun
