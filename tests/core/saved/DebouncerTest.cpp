/*
 * Checks that rescheduling a key replaces its deadline: after 10 + 0.4 comes 10.1 + 0.4, so 10.4
 * no longer fires but 10.5 does, once.
 */
#include "core/saved/Debouncer.h"

#include <gtest/gtest.h>

namespace kestrun {

TEST(Debouncer, OnlyAKeysLatestDeadlineFiresAndOnlyOnce) {
    Debouncer<int> debouncer(0.4);
    EXPECT_EQ(debouncer.schedule(1, 10), 10.4);
    debouncer.schedule(2, 10);
    debouncer.schedule(1, 10.1);

    EXPECT_FALSE(debouncer.fire(1, 10.4));
    EXPECT_TRUE(debouncer.fire(1, 10.5));
    EXPECT_FALSE(debouncer.fire(1, 10.5));
    EXPECT_TRUE(debouncer.fire(2, 10.4));
}

} // namespace kestrun
