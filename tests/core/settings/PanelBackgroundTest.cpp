/*
 * Checks the opacity of the panel's tint, which is 0.85 × (1 - translucency) with the translucency
 * held between 0 and 1: 0.5 gives 0.425.
 */
#include "core/settings/PanelBackground.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(PanelBackground, TintIsSolidWhenOpaqueAndFadesWithTheTranslucency) {
    using enum PanelBackground;
    const struct {
        PanelBackground background;
        double translucency;
        bool reduceTransparency;
        double opacity;
    } cases[] = {{opaque, 1, false, 1},          {automatic, 1, true, 1},
                 {automatic, 0.5, false, 0.425}, {translucent, 0.2, true, 0.68},
                 {translucent, -1, false, 0.85}, {translucent, 2, false, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PanelBackgrounds::tintOpacity(c.background, c.translucency, c.reduceTransparency),
                         c.opacity);
}

} // namespace
} // namespace kestrun
