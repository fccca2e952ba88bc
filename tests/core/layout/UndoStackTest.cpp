/*
 * Checks that a bounded stack returns steps newest first and drops the oldest when full: room for
 * two keeps 3 and 2 of 1, 2, 3.
 */
#include "core/layout/UndoStack.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(UndoStack, GivesBackTheNewestStepsAndForgetsTheOldest) {
    UndoStack<int> stack(2);
    for (const int step : {1, 2, 3}) stack.push(step);
    EXPECT_EQ(stack.pop(), 3);
    EXPECT_EQ(stack.pop(), 2);
    EXPECT_EQ(stack.pop(), std::nullopt);
}

TEST(UndoStack, AlwaysHasRoomForOneStep) {
    // A capacity below one is raised to one.
    UndoStack<int> stack(-5);
    for (const int step : {1, 2}) stack.push(step);
    EXPECT_EQ(stack.count(), 1U);
    EXPECT_EQ(stack.pop(), 2);
}

} // namespace
} // namespace kestrun
