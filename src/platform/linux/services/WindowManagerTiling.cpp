#include "platform/linux/services/WindowManagerTiling.h"

#include "platform/linux/services/tiling/TilingSwitch.h"
#include "platform/linux/x11/X11Connection.h"

namespace kestrun {
namespace {

struct WindowManager {
    /// A part of the name that it announces.
    std::string_view name;
    TilingSwitch edges;
    /// Only where the top edge has a switch of its own.
    std::optional<TilingSwitch> topEdge;
};

constexpr GSettingsSwitch mutterSwitch{"org.gnome.mutter", "edge-tiling"};

// Forks come first: they announce themselves as "Mutter (Muffin)" and "Metacity (Marco)".
constexpr WindowManager windowManagers[] = {
    {"Muffin", GSettingsSwitch{"org.cinnamon.muffin", "edge-tiling"}},
    {"Marco", GSettingsSwitch{"org.mate.Marco.general", "allow-tiling"}},
    {"Metacity", GSettingsSwitch{"org.gnome.metacity", "edge-tiling"}},
    {"Mutter", mutterSwitch},
    {"GNOME Shell", mutterSwitch},
    {"Xfwm4", XfconfSwitch{"xfwm4", "/general/tile_on_move"}},
    {"KWin", KWinSwitch{"ElectricBorderTiling"}, KWinSwitch{"ElectricBorderMaximize"}},
};

std::optional<TilingSwitch> switchOf(SystemTilingFeature feature, std::string_view announcedName) {
    // None of them has a switch for tiling with a key held.
    if (feature == SystemTilingFeature::optionDrag) return std::nullopt;
    for (const auto& [name, edges, topEdge] : windowManagers) {
        if (announcedName.find(name) == std::string_view::npos) continue;
        return feature == SystemTilingFeature::topEdgeDrag ? topEdge.value_or(edges) : edges;
    }
    return std::nullopt;
}

} // namespace

std::optional<bool> WindowManagerTiling::isEnabled(SystemTilingFeature feature) {
    const auto found = switchOf(feature, x11_.windowManagerName().value_or(""));
    if (!found) return std::nullopt;
    return std::visit([](const auto& place) { return place.read(); }, *found);
}

void WindowManagerTiling::setEnabled(SystemTilingFeature feature, bool enabled) {
    if (const auto found = switchOf(feature, x11_.windowManagerName().value_or("")))
        std::visit([enabled](const auto& place) { place.write(enabled); }, *found);
}

} // namespace kestrun
