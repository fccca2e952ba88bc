/*
 * Ties each modifier flag to its left and right key codes, so that one loop over the table can go
 * from keys to flags or back.
 */
#pragma once

#include "core/shortcuts/KeyCode.h"
#include "platform/Modifiers.h"

namespace kestrun {

/// The two keys that give one modifier.
struct ModifierKeys {
    // A member pointer, to read or set the flag on any Modifiers.
    bool Modifiers::*flag;
    std::int64_t left;
    std::int64_t right;

    constexpr bool contains(std::int64_t keyCode) const { return keyCode == left || keyCode == right; }
};

inline constexpr ModifierKeys allModifierKeys[] = {
    {&Modifiers::command, KeyCode::command, KeyCode::rightCommand},
    {&Modifiers::control, KeyCode::control, KeyCode::rightControl},
    {&Modifiers::option, KeyCode::option, KeyCode::rightOption},
    {&Modifiers::shift, KeyCode::shift, KeyCode::rightShift},
};

} // namespace kestrun
