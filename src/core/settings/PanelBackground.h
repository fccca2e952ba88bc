#pragma once

#include "core/base/EnumTable.h"

namespace kestrun {

/// How the floating panels are painted.
enum class PanelBackground { automatic, translucent, opaque };

constexpr auto enumTable(PanelBackground) {
    return std::to_array<EnumRow<PanelBackground>>({
        {PanelBackground::automatic, "automatic", "自動（システムの「透明度を下げる」に合わせる）",
         "Automatic (Follow “Reduce Transparency”)"},
        {PanelBackground::translucent, "translucent", "半透明", "Translucent"},
        {PanelBackground::opaque, "opaque", "不透明", "Opaque"},
    });
}

namespace PanelBackgrounds {

inline constexpr double defaultTranslucency = 0.5;

bool isOpaque(PanelBackground background, bool reduceTransparency);

/// The opacity of the tint painted over a panel's material; `translucency` runs from 0 to 1.
double tintOpacity(PanelBackground background, double translucency, bool reduceTransparency);

} // namespace PanelBackgrounds

} // namespace kestrun
