/*
 * Settles first whether a panel is opaque, from the user's choice or the system's switch, and only
 * then turns translucency into a tint.
 */
#include "core/settings/PanelBackground.h"

#include <algorithm>

namespace kestrun::PanelBackgrounds {

bool isOpaque(PanelBackground background, bool reduceTransparency) {
    return background == PanelBackground::automatic ? reduceTransparency
                                                    : background == PanelBackground::opaque;
}

double tintOpacity(PanelBackground background, double translucency, bool reduceTransparency) {
    constexpr double densestTint = 0.85;
    if (isOpaque(background, reduceTransparency)) return 1;
    // Translucency 0.5 gives 0.85 * 0.5 = 0.425, and even 0 stops at 0.85.
    return densestTint * (1 - std::clamp(translucency, 0.0, 1.0));
}

} // namespace kestrun::PanelBackgrounds
