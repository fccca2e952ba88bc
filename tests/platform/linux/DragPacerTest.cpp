/*
 * Drives a DragPacer with a hand-turned clock and a pointer variable, so that the count of reports
 * depends on nothing but the steps taken here.
 */
#include "platform/linux/input/DragPacer.h"

#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

struct DragPacerTest : testing::Test {
    ManualScheduler scheduler;
    Point pointer;
    int reports = 0;
};

TEST_F(DragPacerTest, ReportsOnceAFrameWhileThePointerMovesAndOnceMoreAfterwards) {
    const DragPacer pacer(
        scheduler, [&] { return pointer; }, [&] { ++reports; });
    scheduler.advance(1);
    EXPECT_EQ(reports, 0);

    // Movement on every millisecond still gives 6 reports, not 95.
    for (int millisecond = 0; millisecond < 95; ++millisecond) {
        pointer.x += 1;
        scheduler.advance(0.001);
    }
    EXPECT_EQ(reports, 6);
    EXPECT_TRUE(pacer.isBehind());

    // The pointer rests now, so a whole second adds just two.
    scheduler.advance(1);
    EXPECT_EQ(reports, 8);
    EXPECT_FALSE(pacer.isBehind());
}

TEST_F(DragPacerTest, LeavesNoTimerWhenItsListenerDestroysIt) {
    // Declared before it is built, because the listener resets this same variable.
    std::unique_ptr<DragPacer> pacer;
    pacer = std::make_unique<DragPacer>(
        scheduler, [&] { return pointer; },
        [&] {
            pacer.reset();
            ++reports;
        });
    pointer.x = 1;
    scheduler.advance(1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

} // namespace
} // namespace kestrun
