/*
 * Combines the shared panel settings into what a panel paints. A desktop that can't blend
 * overrides them: the panel is opaque, its tint 1.
 */
#include "engine/stores/PanelAppearance.h"

namespace kestrun {

PanelAppearance& PanelAppearance::shared() {
    static PanelAppearance appearance;
    return appearance;
}

bool PanelAppearance::isOpaque() const {
    return !canBlend_ || PanelBackgrounds::isOpaque(background_, reduceTransparency_);
}

double PanelAppearance::tintOpacity() const {
    if (!canBlend_) return 1;
    return PanelBackgrounds::tintOpacity(background_, translucency_, reduceTransparency_);
}

} // namespace kestrun
