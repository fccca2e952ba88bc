#pragma once

#include "core/shortcuts/ModifierTap.h"

#include <optional>
#include <set>
#include <utility>

namespace kestrun {

/// Recognises modifier taps in a stream of modifier changes. Times are seconds on a monotonic clock.
class ModifierTapDetector {
public:
    /// The longest press that is still a tap.
    static constexpr double maxPress = 0.3;
    /// The longest time between the two releases of a double tap.
    static constexpr double maxGap = 0.35;

    ModifierTapDetector() = default;
    /// `rightTaps` are the keys whose right-hand tap is a shortcut by itself, and so never starts a double
    /// tap.
    explicit ModifierTapDetector(std::set<ModifierKey> rightTaps) : rightTaps_(std::move(rightTaps)) {}

    const std::set<ModifierKey>& rightTaps() const { return rightTaps_; }
    void setRightTaps(std::set<ModifierKey> keys) { rightTaps_ = std::move(keys); }

    /// Feeds one change of one key and returns the tap that it completes. `right` is true for the right-hand
    /// key of the pair, `alone` when no other modifier is held.
    std::optional<ModifierTap> modifier(ModifierKey key, bool right, bool down, bool alone, double time);

    /// Any other key, a button or the wheel cancels the tap under way.
    void otherInput();

private:
    struct Stroke {
        ModifierKey key;
        bool right;
        double time;
    };

    std::optional<ModifierTap> released(const Stroke& release);

    std::set<ModifierKey> rightTaps_;
    std::optional<Stroke> pressed_;
    std::optional<Stroke> lastTap_;
};

} // namespace kestrun
