#pragma once

#include "core/shortcuts/ModifierKey.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// A shortcut made of one modifier key, pressed and released briefly with nothing else held.
struct ModifierTap {
    enum class Kind {
        doubleTap, ///< Twice in a row, on either side.
        rightTap,  ///< Once, on the right-hand key.
    };

    Kind kind = Kind::doubleTap;
    ModifierKey key = ModifierKey::command;
    auto operator<=>(const ModifierTap&) const = default;

    /// Reads the stored form; surplus hyphens are forgiven.
    static std::optional<ModifierTap> fromRawValue(std::string_view raw);

    /// The stored form: "double-command", "right-option".
    std::string rawValue() const;

    /// "⌘⌘", "Right ⌥".
    std::string displayName() const;
};

constexpr auto enumTable(ModifierTap::Kind) {
    return std::to_array<EnumRow<ModifierTap::Kind>>({
        {ModifierTap::Kind::doubleTap, "double"},
        {ModifierTap::Kind::rightTap, "right"},
    });
}

} // namespace kestrun
