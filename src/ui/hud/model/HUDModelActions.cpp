// Running actions, the frames they would give, and the state that the controls write.

#include "ui/hud/model/HUDModel.h"

#include "core/base/Overloaded.h"
#include "core/layout/Presets.h"
#include "core/layout/TileLayout.h"

#include <algorithm>

namespace kestrun {

bool HUDModel::enabled(std::string_view key) const {
    if (key == HUDKey::tileList) return !eligible().empty();
    if (key == HUDKey::undo) return canUndo_;
    if (key == HUDKey::tileSelected || key == HUDKey::tileApps || key == HUDKey::tileRange)
        return selectedCount() > 0;
    // With two displays or more, this key falls through to the rule for the remaining ones:
    // exactly one selected window.
    if (key == HUDKey::nextDisplay && screens_.all().size() < 2) return false;
    return selectedCount() == 1;
}

bool HUDModel::perform(std::string_view key) {
    const auto action = HUDAction::typed(key);
    if (!action) return false;
    // Tiling the list takes the eligible rows whatever is selected; the other actions get the
    // selected rows. A disabled action is skipped, yet its key still counts as known.
    if (enabled(action->key)) run(*action, action->key == HUDKey::tileList ? eligible() : selected());
    return true;
}

void HUDModel::run(const HUDAction& action, const HUDWindows& rows) {
    if (!screen_) return;
    // Only actions with a preset are remembered as the last placement; others leave the earlier
    // one in place.
    if (const auto preset = action.preset())
        assign(lastPlacement_, PlacementFavorite::Preset{*preset, action.step}, changed);
    onAction(action, windowsOf(rows), *screen_);
}

void HUDModel::raiseSelectedWindow() const {
    if (isListed(selectedWindowIndex_)) onRaise(windows_[selectedWindowIndex_].window);
}

void HUDModel::place(const GridSlot& slot) {
    // With exactly one window selected, the primary row is the whole selection.
    if (selectedCount() != 1 || !screen_) return;
    assign(lastPlacement_, slot, changed);
    onPlaceSlot(slot, windows_[selectedWindowIndex_].window, *screen_);
}

void HUDModel::arrange(TileArrangement arrangement) {
    // Both fields are written directly so that one signal covers them. They are set before the
    // action runs, so a callback that asks arrangedFrames() gets the new choice. With nothing
    // selected the choice is kept, but nothing is tiled.
    arrangement_ = arrangement;
    lastPlacement_ = arrangement;
    changed.emit();
    perform(HUDKey::tileSelected);
}

bool HUDModel::isOffered(TileArrangement arrangement, int count) {
    return std::ranges::count(TileArrangements::options(count), arrangement) > 0;
}

std::optional<std::vector<Rect>> HUDModel::arrangedFrames(int count, bool preview) const {
    const auto arrangement = preview ? hoverArrangement_.value_or(arrangement_) : arrangement_;
    if (!isOffered(arrangement, count)) return std::nullopt;
    return TileArrangements::frames(arrangement, count, area(), gap_);
}

std::vector<Rect> HUDModel::frames(const Placement& placement) const {
    const auto rows = selected();
    const Overloaded framesOf{
        [&](const GridSlot& slot) { return std::vector{slot.rect(area(), gap_)}; },
        [&](const PlacementFavorite::Preset& held) -> std::vector<Rect> {
            // A preset is worked out from the current frame of the first selected row, so without
            // a selection there is no frame to give.
            if (rows.empty()) return {};
            return {Presets::frame(held.preset, held.step, area(), gap_, rows.front().frame)};
        },
        [&](TileArrangement arrangement) {
            const auto fixed = TileArrangements::frames(arrangement, selectedCount(), area(), gap_);
            // An arrangement without frames of its own is left to the automatic plan.
            return fixed ? *fixed : plan(rows, area());
        }};
    return std::visit(framesOf, placement.value);
}

std::vector<Rect> HUDModel::plainGrid(const HUDWindows& rows, const Rect& area) {
    return TileLayout::plan(static_cast<int>(rows.size()), area, {}, 8).frames;
}

void HUDModel::setKeepOpen(bool keepOpen) {
    assign(keepOpen_, keepOpen, changed);
    // Called even when the value is unchanged, while `changed` is emitted only for a real change.
    onKeepOpenChanged(keepOpen);
}

void HUDModel::setGrid(GridSize grid) {
    assign(grid_, grid, changed);
    onGridChanged(grid);
}

void HUDModel::setRulesEnabled(bool enabled) {
    // Here the callback too is held back unless the value really changed.
    if (assign(rulesEnabled_, enabled, changed)) onRulesEnabledChanged(enabled);
}

} // namespace kestrun
