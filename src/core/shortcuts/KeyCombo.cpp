/*
 * Derives what a combo counts as, and how its modifiers look, from its fields alone.
 */
#include "core/shortcuts/KeyCombo.h"

#include <algorithm>

namespace kestrun {

bool KeyCombo::isFunctionKey() const {
    return std::ranges::find(functionKeyCodes, keyCode) != functionKeyCodes.end();
}

bool KeyCombo::isAssignable() const {
    // Shift with F5 (code 96) passes through the last test, while shift with `KeyCode::a` fails
    // them all.
    return tap || command || control || option || isFunctionKey();
}

std::string KeyCombo::modifierSymbols() const {
    std::string symbols;
    if (control) symbols += symbol(ModifierKey::control);
    if (option) symbols += symbol(ModifierKey::option);
    if (shift) symbols += symbol(ModifierKey::shift);
    if (command) symbols += symbol(ModifierKey::command);
    return symbols;
}

} // namespace kestrun
