/*
 * Describes an action in one line by visiting its variant with a handler for each kind; a slot
 * also names its grid and display.
 */
#include "core/saved/RuleAction.h"

#include "core/base/Overloaded.h"
#include "core/saved/Workspace.h"
#include "core/text/Concat.h"

namespace kestrun {
namespace {

std::string displayTitle(const std::optional<std::string>& screen) {
    if (!screen) return L("今の画面", "Current display");
    return *screen == Workspace::mainScreen ? L("主画面", "Main display") : *screen;
}

std::string slotSummary(const RuleAction::Slot& action) {
    // Unpacked by position, so these names depend on GridSlot declaring its members in this order.
    const auto& [grid, from, to] = action.slot;
    const auto [width, height] = GridSlot::spanning(grid, from, to).span();
    const auto display = displayTitle(action.screen);
    // On a 6 × 4 grid, columns 3 to 5 and rows 0 to 3 give "Grid: 3 × 4 of 6 × 4 · Current
    // display". The Japanese text names the grid before the range.
    return L(concat("マス目：", grid.cols, "×", grid.rows, " の ", width, " 列 × ", height, " 行・", display),
             concat("Grid: ", width, " × ", height, " of ", grid.cols, " × ", grid.rows, " · ", display));
}

} // namespace

std::string RuleAction::summary() const {
    return std::visit(Overloaded{
                          [](Retile) { return L("一括整列し直す", "Re-tile"); },
                          [](PresetCommand preset) { return L("定型配置：", "Preset: ") + titleOf(preset); },
                          [](const Slot& slot) { return slotSummary(slot); },
                      },
                      value);
}

} // namespace kestrun
