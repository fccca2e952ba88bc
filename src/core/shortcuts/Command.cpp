/*
 * Holds one table of commands with their default shortcuts, titles and ids, and answers every
 * question about a command from it. The order of the rows is the order that `allCases` gives. The
 * other methods find their row by comparing commands, except that the id of a preset is built from
 * its raw value.
 */
#include "core/shortcuts/Command.h"

#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"

#include <algorithm>
#include <array>

namespace kestrun {
namespace {

/// A preset's row leaves out what the preset already knows: its id, and its title unless that shows a cycle.
struct Row {
    Command command;
    // None for a command that has no shortcut until the user assigns one, such as
    // `PresetCommand::topLeft`.
    std::optional<KeyCombo> shortcut;
    std::string_view ja = {};
    std::string_view en = {};
    std::string_view id = {};
};

constexpr KeyCombo controlOption(std::int64_t keyCode) {
    return {.keyCode = keyCode, .control = true, .option = true};
}

constexpr auto rows = std::to_array<Row>({
    {Command::showHUD, controlOption(KeyCode::space), "配置パネルを開く", "Open Layout Panel", "showPanel"},
    {Command::showMiniPalette, controlOption(KeyCode::p), "ミニパレットを開く", "Open Mini Palette",
     "showMiniPalette"},
    {Command::tileFrontmostApp, controlOption(KeyCode::g), "前面アプリを一括整列", "Tile Frontmost App",
     "tileFrontmostApp"},
    {Command::tileAllApps, controlOption(KeyCode::a), "すべてのアプリを一括整列", "Tile All Apps",
     "tileAllApps"},
    {Command::rangeTile, controlOption(KeyCode::r), "範囲を選んで一括整列…", "Tile in Selected Area…",
     "rangeTile"},
    {PresetCommand::left, controlOption(KeyCode::leftArrow), "左（1/2 → 1/3 → 2/3）",
     "Left (1/2 → 1/3 → 2/3)"},
    {PresetCommand::right, controlOption(KeyCode::rightArrow), "右（1/2 → 1/3 → 2/3）",
     "Right (1/2 → 1/3 → 2/3)"},
    {PresetCommand::top, controlOption(KeyCode::upArrow)},
    {PresetCommand::bottom, controlOption(KeyCode::downArrow)},
    {PresetCommand::topLeft, std::nullopt},
    {PresetCommand::topRight, std::nullopt},
    {PresetCommand::bottomLeft, std::nullopt},
    {PresetCommand::bottomRight, std::nullopt},
    {PresetCommand::maximize, controlOption(KeyCode::returnKey)},
    {PresetCommand::center, controlOption(KeyCode::c)},
    {Command::moveToNextScreen,
     KeyCombo{.keyCode = KeyCode::rightArrow, .command = true, .control = true, .option = true},
     "次のディスプレイへ移動", "Move to Next Display", "moveToNextScreen"},
    {Command::undo, controlOption(KeyCode::z), "元に戻す", "Undo", "undo"},
});

// The command must have a row, as the result of the search is dereferenced without a test. A new
// `Action` therefore needs a row in the table too. Equality covers the variant's alternative, so
// an action doesn't match a preset with the same number.
const Row& rowOf(const Command& command) {
    return *std::ranges::find(rows, command, &Row::command);
}

} // namespace

std::vector<Command> Command::allCases() {
    std::vector<Command> commands;
    for (const Row& row : rows) commands.push_back(row.command);
    return commands;
}

std::string Command::id() const {
    // The prefix keeps the ids of presets apart from those of actions.
    if (const auto* preset = std::get_if<PresetCommand>(&value)) return concat("preset.", rawValue(*preset));
    return std::string(rowOf(*this).id);
}

std::string Command::title() const {
    const Row& row = rowOf(*this);
    // An empty English title means that the preset supplies its own, as for `top`, while `left`
    // has its cycle spelled out in the row. An action must have a title here, or `std::get`
    // throws.
    return row.en.empty() ? titleOf(std::get<PresetCommand>(value)) : L(row.ja, row.en);
}

std::optional<KeyCombo> Command::defaultShortcut() const {
    return rowOf(*this).shortcut;
}

} // namespace kestrun
