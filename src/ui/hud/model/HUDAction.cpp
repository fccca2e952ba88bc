/*
 * Builds the table of the layout panel's actions and finds entries in it by key. The full table is
 * the main list followed by the widths and the global actions, and both lookups end in a search of
 * it. It is built anew for each call, so titles follow a change of language and callers get copies
 * of their own.
 */
#include "ui/hud/model/HUDAction.h"

#include "core/text/Localization.h"
#include "core/text/Unicode.h"

#include <algorithm>
#include <array>

namespace kestrun {
namespace {

using KeyPair = std::pair<std::string_view, std::string_view>;
// The typed key comes first, today's key second: "4" leads to "W". As typed() looks here first, a
// key on the left would hide a current action with the same key.
constexpr auto legacyKeys =
    std::to_array<KeyPair>({{"4", "W"}, {"2", "A"}, {"6", "S"}, {"3", "D"}, {"5", "X"}, {"T", "0"}});

// For presets that go by their own title, at step 0. The halves are written out in all() because
// their titles differ.
HUDAction presetAction(std::string key, PresetCommand preset) {
    return {std::move(key), titleOf(preset), preset};
}

} // namespace

std::vector<HUDAction> HUDAction::all() {
    // The nine letters lie on the keyboard as their places lie on the screen.
    std::vector<HUDAction> actions{
        {"1", L("選択を整列", "Tile selected"), Command::tileFrontmostApp},
        presetAction("Q", PresetCommand::topLeft),
        presetAction("W", PresetCommand::top),
        presetAction("E", PresetCommand::topRight),
        {"A", L("左半分", "Left half"), PresetCommand::left},
        presetAction("S", PresetCommand::maximize),
        {"D", L("右半分", "Right half"), PresetCommand::right},
        presetAction("Z", PresetCommand::bottomLeft),
        presetAction("X", PresetCommand::bottom),
        presetAction("C", PresetCommand::bottomRight),
        presetAction("7", PresetCommand::center),
        {"8", L("次の画面へ", "Next display"), Command::moveToNextScreen},
        {"9", L("元に戻す", "Undo"), Command::undo},
        {"0", L("一覧を整列", "Tile list"), Command::tileFrontmostApp},
    };
    for (const auto& more : {widths(), globals()}) actions.insert(actions.end(), more.begin(), more.end());
    return actions;
}

// The last number is the step: 1 gives a third and 2 two thirds, while the halves under "A" and
// "D" have step 0.
std::vector<HUDAction> HUDAction::widths() {
    return {
        {"L1", L("左 1/3", "Left 1/3"), PresetCommand::left, 1},
        {"L2", L("左 2/3", "Left 2/3"), PresetCommand::left, 2},
        {"R2", L("右 2/3", "Right 2/3"), PresetCommand::right, 2},
        {"R1", L("右 1/3", "Right 1/3"), PresetCommand::right, 1},
    };
}

// The closing true sets isGlobal. "G" shares its command with "1" and "0", so HUDController::run()
// must test that flag before the command.
std::vector<HUDAction> HUDAction::globals() {
    return {
        {"G", L("選んだアプリを一括整列", "Tile selected apps"), Command::tileFrontmostApp, 0, true},
        {"R", L("範囲を選んで一括整列…", "Tile in Selected Area…"), Command::rangeTile, 0, true},
    };
}

// The match is exact, so "q" finds nothing here.
std::optional<HUDAction> HUDAction::withKey(std::string_view key) {
    const auto actions = all();
    const auto action = std::ranges::find(actions, key, &HUDAction::key);
    if (action == actions.end()) return std::nullopt;
    return *action;
}

std::optional<HUDAction> HUDAction::typed(std::string_view key) {
    const auto legacy = std::ranges::find(legacyKeys, key, &KeyPair::first);
    return legacy != legacyKeys.end() ? withKey(legacy->second) : withKey(Unicode::uppercased(key));
}

// None for other commands. HUDController::run() takes none as a move to the next display, so any
// further command must be dealt with before that point.
std::optional<PresetCommand> HUDAction::preset() const {
    if (const auto* preset = std::get_if<PresetCommand>(&command.value)) return *preset;
    return std::nullopt;
}

} // namespace kestrun
