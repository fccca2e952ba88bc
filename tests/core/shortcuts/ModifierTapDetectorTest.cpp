/*
 * Feeds a ModifierTapDetector hand-written press and release times, so no test depends on a real
 * clock. The helper sends one press and its release and returns the shortcut this completes, or an
 * empty string. The detector remembers earlier input, so the order of calls within a test matters,
 * while each test starts with a new detector.
 */
#include "core/shortcuts/ModifierTapDetector.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using enum ModifierKey;

class ModifierTapDetectorTest : public testing::Test {
protected:
    static constexpr bool rightSide = true;

    /// Presses a key alone and releases it; gives the stored form of the tap this completes.
    std::string tap(ModifierKey key, double down, double up, bool right = false) {
        // Only a release can complete a tap, so a press must report nothing.
        EXPECT_FALSE(detector.modifier(key, right, true, true, down));
        const auto completed = detector.modifier(key, right, false, false, up);
        return completed ? completed->rawValue() : "";
    }

    // With option in this set, a right option tap is a shortcut by itself. Command is not in it,
    // so its right key counts towards a double tap.
    ModifierTapDetector detector{std::set{option}};
};

TEST_F(ModifierTapDetectorTest, TwoQuickTapsOnEitherSideAreOneDoubleTap) {
    EXPECT_EQ(tap(command, 0, 0.3), "");
    EXPECT_EQ(tap(command, 0.4, 0.6, rightSide), "double-command");
    // The completed pair is used up, so a third quick tap starts over.
    EXPECT_EQ(tap(command, 0.7, 0.8), "");
}

TEST_F(ModifierTapDetectorTest, LateSecondTapBecomesAFirstOne) {
    tap(command, 10, 10.29);
    EXPECT_EQ(tap(command, 10.5, 10.7), "");
    EXPECT_EQ(tap(command, 10.8, 10.9), "double-command");
}

TEST_F(ModifierTapDetectorTest, LongPressIsNoTapAndForgetsTheFirst) {
    tap(command, 0, 0.01);
    // Held for 0.31 s, just over the 0.3 s that still counts as a tap in the first test.
    EXPECT_EQ(tap(command, 0.02, 0.33), "");
    EXPECT_EQ(tap(command, 0.34, 0.35), "");
}

TEST_F(ModifierTapDetectorTest, RightTapFiresAtOnceAndLeavesDoubleTapsToTheLeftKey) {
    EXPECT_EQ(tap(option, 0, 0.1, rightSide), "right-option");
    // Had the right tap counted as a first one, this would already be a double tap.
    EXPECT_EQ(tap(option, 0.15, 0.2), "");
    EXPECT_EQ(tap(option, 0.25, 0.3), "double-option");
}

TEST_F(ModifierTapDetectorTest, AnythingBetweenTheTapsCancels) {
    tap(command, 0, 0.1);
    detector.otherInput();
    EXPECT_EQ(tap(command, 0.15, 0.2), "");
    detector.modifier(shift, false, true, false, 0.22);
    EXPECT_EQ(tap(command, 0.25, 0.3), "");
    // A tap of another modifier also comes between two command taps, so the next line completes
    // nothing either.
    EXPECT_EQ(tap(control, 0.35, 0.4), "");
    EXPECT_EQ(tap(command, 0.45, 0.5), "");
}

TEST_F(ModifierTapDetectorTest, ReleaseMustEndAnUndisturbedPressOfTheSameKey) {
    detector.modifier(option, rightSide, true, true, 0);
    detector.otherInput();
    EXPECT_FALSE(detector.modifier(option, rightSide, false, false, 0.1));

    detector.modifier(option, !rightSide, true, true, 1);
    // The side must match too: a left press is not ended by a right release.
    EXPECT_FALSE(detector.modifier(option, rightSide, false, false, 1.1));
}

} // namespace
} // namespace kestrun
