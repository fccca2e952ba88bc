#pragma once

#include "core/base/EnumTable.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrun {

/// The desktop's own tiling gestures, which react to the same drags as drag-to-grid.
enum class SystemTilingFeature { edgeDrag, topEdgeDrag, optionDrag };

constexpr auto enumTable(SystemTilingFeature) {
    return std::to_array<EnumRow<SystemTilingFeature>>({
        {SystemTilingFeature::edgeDrag, "EnableTilingByEdgeDrag",
         "ウインドウを画面の端までドラッグしてタイル表示", "Drag windows to screen edges to tile"},
        {SystemTilingFeature::topEdgeDrag, "EnableTopTilingByEdgeDrag",
         "ウインドウをメニューバーまでドラッグして画面を埋める", "Drag windows to menu bar to fill screen"},
        {SystemTilingFeature::optionDrag, "EnableTilingOptionAccelerator",
         "Option キーを押したままウインドウをドラッグしてタイル表示",
         "Hold ⌥ key while dragging windows to tile"},
    });
}

namespace SystemTilingFeatures {

/// Gives the state of a feature's switch, or nothing when it was never set or holds no truth value.
using Reader = std::function<std::optional<bool>(SystemTilingFeature)>;

/// The features that are switched on, in case order. Only a plain "off" counts as off.
std::vector<SystemTilingFeature> enabled(const Reader& reading);

} // namespace SystemTilingFeatures

} // namespace kestrun
