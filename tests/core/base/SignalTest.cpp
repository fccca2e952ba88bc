/*
 * Checks that an emit copes with listeners that drop a subscription or the signal itself from
 * inside their call.
 */
#include "core/base/Signal.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Signal, AListenerDroppedDuringAnEventIsNotCalled) {
    Signal<int> signal;
    std::vector<int> heard;
    Subscription second;
    const auto first = signal.connect([&](int value) {
        heard.push_back(value);
        // Listeners run in the order they connected, so 2 is heard but -2 no longer is.
        if (value == 2) second.reset();
    });
    second = signal.connect([&](int value) { heard.push_back(-value); });

    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(heard, (std::vector{1, -1, 2}));
}

TEST(Signal, MayBeDestroyedByItsOwnListener) {
    auto signal = std::make_unique<Signal<>>();
    int laterCalls = 0;
    // Destroys the signal while its emit is still running.
    const auto first = signal->connect([&] { signal.reset(); });
    const auto second = signal->connect([&] { ++laterCalls; });
    signal->emit();
    EXPECT_EQ(laterCalls, 0);
}

} // namespace
} // namespace kestrun
