/*
 * Turns what the pointer rests on into the frames, the heading and the grid pad of the miniature.
 * The functions read the model and keep no state, so their answers agree as long as the model
 * doesn't change between the calls. In each, the order of the tests decides which control wins.
 */
#include "ui/hud/model/HUDPreview.h"

#include "core/text/Concat.h"
#include "ui/hud/model/HUDModel.h"

namespace kestrun::HUDPreview {
namespace {

std::vector<Rect> singleWindow(const HUDModel& model) {
    if (model.selectedCount() == 0) return {};
    // A cell under the pointer wins over a button. An action without a preset falls through to the
    // window's present place.
    if (model.hoverSlot()) return model.frames(*model.hoverSlot());
    const auto action = model.hover() ? HUDAction::withKey(*model.hover()) : std::nullopt;
    if (const auto preset = action ? action->preset() : std::nullopt)
        return model.frames(PlacementFavorite::Preset{*preset, action->step});

    // Only the part inside the area is drawn; a window wholly outside it gives no rectangle.
    const auto visible = model.selected().front().frame.intersection(model.area());
    if (visible.isEmpty()) return {};
    return {visible};
}

} // namespace

std::vector<Rect> rectangles(const HUDModel& model) {
    if (model.hoverFavorite()) return model.frames(*model.hoverFavorite());
    if (model.hover() == HUDKey::tileApps) return model.plan(model.selectedAppWindows(), model.area());
    if (model.hover() == HUDKey::tileList) return model.plan(model.eligible(), model.area());
    // Hovering over the button for tiling the selection previews a tiling even for one window.
    if (model.hover() != HUDKey::tileSelected && model.selectedCount() < 2) return singleWindow(model);
    const auto arranged = model.arrangedFrames(model.selectedCount(), true);
    // The automatic arrangement has no frames of its own, so the plan supplies them.
    return arranged ? *arranged : model.plan(model.selected(), model.area());
}

std::string placeTitle(const HUDModel& model) {
    if (model.hover() == HUDKey::tileList) return L("この画面の全部を並べると", "Everything here, tiled");
    if (model.hover() == HUDKey::tileApps)
        return L("選んだアプリを並べると（この画面の分）", "Selected apps, tiled (this display)");
    // Tested before the hovered tiling button, whose own heading therefore appears only with fewer
    // than two windows selected.
    if (const int count = model.selectedCount(); count >= 2) {
        const auto name = titleOf(model.hoverArrangement().value_or(model.arrangement()));
        return L(concat("選んだ ", count, " 枚の並べ方（", name, "）"),
                 concat("Arrange ", count, " windows (", name, ")"));
    }
    if (model.hover() == HUDKey::tileSelected)
        return L("選んだウインドウを並べると", "Selected windows, tiled");
    if (!model.hoverSlot()) return L("配置する位置", "Place window");
    const auto span = model.hoverSlot()->span();
    const auto cells = concat(span.cols, " × ", span.rows);
    return L(concat("配置する位置（", cells, "）"), concat("Place window (", cells, ")"));
}

bool showsGridPad(const HUDModel& model) {
    const auto& hover = model.hover();
    return model.selectedCount() < 2 && hover != HUDKey::tileSelected && hover != HUDKey::tileList &&
           hover != HUDKey::tileApps;
}

} // namespace kestrun::HUDPreview
