#pragma once

#include "core/shortcuts/ModifierTap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kestrun {

/// A global shortcut: a key with modifiers, or a modifier tap.
struct KeyCombo {
    /// One of `KeyCode`, or -1 for a tap. A hand-edited file may hold any number.
    std::int64_t keyCode = 0;
    bool command = false;
    bool control = false;
    bool option = false;
    bool shift = false;
    std::optional<ModifierTap> tap;
    bool operator==(const KeyCombo&) const = default;

    /// The key codes of F1 to F20.
    static constexpr std::array<std::int64_t, 20> functionKeyCodes{
        122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106, 64, 79, 80, 90};

    static KeyCombo from(ModifierTap tap) { return {.keyCode = -1, .tap = tap}; }

    bool isFunctionKey() const;

    /// False for what would get in the way of typing: a plain key, or one with shift alone.
    bool isAssignable() const;

    /// The held modifiers in the order "⌃⌥⇧⌘".
    std::string modifierSymbols() const;
};

} // namespace kestrun
