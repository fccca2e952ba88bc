/*
 * Checks the counter that lets repeated presses of one command step through variants of a layout.
 */
#include "core/layout/CycleTracker.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using enum PresetCommand;

// Exactly 2 seconds still count, 2.01 do not, and the time runs from the latest press. The fourth
// press wraps to 0. A clock that jumps back from 18 to 3 does not end the cycle, and `maximize`
// has no further steps.
TEST(CycleTracker, AdvancesOnlyForTheSameCommandOnTheSameWindowWithinTheInterval) {
    const struct {
        char window;
        PresetCommand command;
        double time;
        int step;
    } presses[] = {
        {'a', left, 10, 0},      {'a', left, 12, 1},    {'a', left, 14, 2},  {'a', left, 15, 0},
        {'a', left, 17.01, 0},   {'b', left, 17.5, 0},  {'b', right, 18, 0}, {'b', right, 3, 1},
        {'b', maximize, 3.5, 0}, {'b', maximize, 4, 0},
    };
    CycleTracker<char> tracker(2);
    for (const auto& press : presses)
        EXPECT_EQ(tracker.nextStep(press.window, press.command, press.time), press.step) << press.time;
}

TEST(CycleTracker, ResetStartsTheCycleAgain) {
    CycleTracker<char> tracker(2);
    tracker.nextStep('a', left, 0);
    tracker.reset();
    EXPECT_EQ(tracker.nextStep('a', left, 1), 0);
}

} // namespace
} // namespace kestrun
