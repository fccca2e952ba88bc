/*
 * Checks that a switch without a stored value counts as on, while a stored false leaves its
 * feature out of the result.
 */
#include "core/settings/SystemTilingFeature.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(SystemTilingFeature, SwitchThatWasNeverSetCountsAsOn) {
    using enum SystemTilingFeature;
    const auto reading = [](SystemTilingFeature feature) -> std::optional<bool> {
        if (feature == edgeDrag) return std::nullopt;
        return feature == optionDrag;
    };
    EXPECT_EQ(SystemTilingFeatures::enabled(reading), (std::vector{edgeDrag, optionDrag}));
}

} // namespace
} // namespace kestrun
