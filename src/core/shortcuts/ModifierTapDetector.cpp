/*
 * Turns a stream of modifier changes into taps by remembering at most one press and one finished
 * tap. A press only records itself; the decision falls on its release, which must match it in key
 * and side. Other input, or a press beside another held modifier, clears both memories.
 */
#include "core/shortcuts/ModifierTapDetector.h"

namespace kestrun {

std::optional<ModifierTap> ModifierTapDetector::modifier(ModifierKey key, bool right, bool down, bool alone,
                                                         double time) {
    if (!down) return released({key, right, time});
    if (alone)
        pressed_ = Stroke{key, right, time};
    else
        otherInput();
    return std::nullopt;
}

void ModifierTapDetector::otherInput() {
    pressed_.reset();
    lastTap_.reset();
}

std::optional<ModifierTap> ModifierTapDetector::released(const Stroke& release) {
    const auto press = std::exchange(pressed_, std::nullopt);
    if (!press || press->key != release.key || press->right != release.right) return std::nullopt;

    // Taken out before the length check, so a press held too long also ends a double tap begun
    // earlier.
    const auto previous = std::exchange(lastTap_, std::nullopt);
    if (release.time - press->time > maxPress) return std::nullopt;
    if (release.right && rightTaps_.contains(release.key))
        return ModifierTap{ModifierTap::Kind::rightTap, release.key};
    if (previous && previous->key == release.key && release.time - previous->time <= maxGap)
        return ModifierTap{ModifierTap::Kind::doubleTap, release.key};
    // Also reached when the gap was too long: releases at 1.0 s and 1.5 s are 0.5 s apart, over
    // 0.35, so the second one starts a new pair.
    lastTap_ = release;
    return std::nullopt;
}

} // namespace kestrun
