/*
 * Feeds raw dock properties through Strut::parse and takes each resulting strut off two monitors
 * in turn, so that every case also shows which monitor must stay whole.
 */
#include "platform/linux/screens/Strut.h"

#include "support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

// Depths count from the edges of the root, not of the monitor. A bottom strut of 440 reaches up to
// 1200 - 440 = 760 and takes 40 from the short monitor, which ends at 800.
TEST(Strut, TakesItsStripFromTheMonitorThatItsDockIsOn) {
    // A tall monitor, and a short one to its right.
    const Size root{3200, 1200};
    const Rect tall{0, 0, 1920, 1200};
    const Rect low{1920, 0, 1280, 800};
    const struct {
        const char* dock;
        std::vector<std::uint32_t> items;
        Rect leftOfTall, leftOfLow;
    } cases[] = {
        {"top of the tall one", {0, 0, 30, 0, 0, 0, 0, 0, 0, 1919, 0, 0}, {0, 30, 1920, 1170}, low},
        {"bottom of the short one", {0, 0, 0, 440, 0, 0, 0, 0, 0, 0, 1920, 3199}, tall, {1920, 0, 1280, 760}},
        {"between the two", {1970, 0, 0, 0, 0, 799, 0, 0, 0, 0, 0, 0}, tall, {1970, 0, 1230, 800}},
        {"whole edges", {0, 60, 20, 0}, {0, 20, 1920, 1180}, {1920, 20, 1220, 780}},
        {"absurdly deep", {0, 0xffffffff, 0, 0}, tall, low},
        {"cut short", {50, 50}, tall, low},
    };
    for (const auto& [dock, items, leftOfTall, leftOfLow] : cases)
        for (auto [area, expected] : {std::pair{tall, leftOfTall}, {low, leftOfLow}}) {
            for (const Strut& strut : Strut::parse(items)) area = strut.remainder(area, root);
            EXPECT_EQ(area, expected) << dock;
        }
}

} // namespace
} // namespace kestrun
