#pragma once

#include "core/base/EnumTable.h"

namespace kestrun {

/// On a PC keyboard: Super, Alt, Ctrl and Shift.
enum class ModifierKey { command, option, control, shift };

constexpr auto enumTable(ModifierKey) {
    return std::to_array<EnumRow<ModifierKey>>({
        {ModifierKey::command, "command", "⌘", "⌘"},
        {ModifierKey::option, "option", "⌥", "⌥"},
        {ModifierKey::control, "control", "⌃", "⌃"},
        {ModifierKey::shift, "shift", "⇧", "⇧"},
    });
}

/// The key's sign, which is the same in every language.
constexpr std::string_view symbol(ModifierKey key) {
    return enumTable(key)[static_cast<std::size_t>(key)].en;
}

} // namespace kestrun
