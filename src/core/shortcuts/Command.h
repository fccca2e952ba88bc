#pragma once

#include "core/layout/PresetCommand.h"
#include "core/shortcuts/KeyCombo.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrun {

/// Something that a shortcut, a menu item or a panel button can ask for.
///
/// Both kinds convert implicitly: `perform(Command::undo)`, `perform(PresetCommand::left)`.
struct Command {
    /// Every command that is not a preset.
    enum Action {
        showHUD,
        showMiniPalette,
        tileFrontmostApp,
        tileAllApps,
        rangeTile,
        moveToNextScreen,
        undo
    };

    std::variant<Action, PresetCommand> value;
    bool operator==(const Command&) const = default;

    constexpr Command(Action action) : value(action) {}
    constexpr Command(PresetCommand preset) : value(preset) {}

    /// In the order in which shortcuts are listed, registered and searched for a conflict.
    static std::vector<Command> allCases();

    /// The key of the user's overrides in settings.json, so it never changes.
    std::string id() const;
    std::string title() const;
    std::optional<KeyCombo> defaultShortcut() const;
};

} // namespace kestrun
