#pragma once

#include "core/geometry/GridSlot.h"
#include "core/palette/ZoneLayout.h"
#include "core/saved/PlacementFavorite.h"
#include "core/settings/PanelBackground.h"
#include "core/shortcuts/ShortcutSettings.h"
#include "core/text/AppLanguage.h"

#include <string>
#include <vector>

namespace kestrun {

/// Everything that settings.json holds, with the defaults.
struct AppSettings {
    static constexpr std::int64_t maxGap = 32;

    /// Points between tiled windows, and between them and the screen's edges.
    std::int64_t gap = 8;
    bool includeMinimized = false;
    bool linkedResize = true;
    bool rulesEnabled = true;
    bool dragEnabled = true;
    bool checkSystemTiling = true;
    /// The raw values of the `SystemTilingFeature`s that this program switched off. Unknown ones are kept.
    std::vector<std::string> systemTilingTurnedOff;
    bool onboardingCompleted = false;
    bool panelKeepOpen = true;
    bool panelUsesGrid = false;
    GridSize panelGrid{4, 2};
    ShortcutSettings shortcuts;
    ZoneLayout zoneLayout = ZoneLayout::halves;
    /// The raw value of a `DragModifier`. Any other text is kept, and acts as shift.
    std::string dragModifier = "shift";
    GridSize dragGrid{6, 4};
    AppLanguage language = AppLanguage::system;
    std::vector<PlacementFavorite> favorites;
    PanelBackground panelBackground = PanelBackground::automatic;
    double panelTranslucency = PanelBackgrounds::defaultTranslucency;
    bool operator==(const AppSettings&) const = default;

    static GridSize clampPanelGrid(GridSize size);
    static GridSize clampDragGrid(GridSize size);
    static double clampTranslucency(double translucency);

    /// Brings the gap, both grids and the translucency into range. Whoever reads or changes a record ends
    /// with this.
    void clamp();
};

} // namespace kestrun
