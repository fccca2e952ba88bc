#pragma once

#include "core/geometry/GridSlot.h"
#include "core/layout/PresetCommand.h"

#include <optional>
#include <string>
#include <variant>

namespace kestrun {

/// What a rule does with a window. Each kind converts implicitly.
struct RuleAction {
    /// Tiles all the windows of the application again.
    struct Retile {
        bool operator==(const Retile&) const = default;
    };

    struct Slot {
        GridSlot slot;
        /// `Workspace::mainScreen` or a display's name; none is the display that the window is on.
        std::optional<std::string> screen;
        bool operator==(const Slot&) const = default;
    };

    std::variant<Retile, PresetCommand, Slot> value;
    bool operator==(const RuleAction&) const = default;

    RuleAction(Retile retile) : value(retile) {}
    RuleAction(PresetCommand preset) : value(preset) {}
    RuleAction(Slot slot) : value(std::move(slot)) {}

    /// One line in the current language.
    std::string summary() const;
};

} // namespace kestrun
