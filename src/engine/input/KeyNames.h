#pragma once

#include "core/shortcuts/KeyCombo.h"
#include "platform/Modifiers.h"

#include <optional>
#include <string>

namespace kestrun {

class KeyboardLayout;

/// Shortcuts as the user sees them. Letters and punctuation go by the keyboard layout in use.
namespace KeyNames {

/// The shortcut that pressing a key with these modifiers stands for.
KeyCombo combo(std::int64_t keyCode, Modifiers modifiers);

/// "⌃⌥←", "⇧⌘F5", "⌘⌘"; a key with neither name nor character shows its code, "⌃#114".
std::string displayName(const KeyCombo& combo, KeyboardLayout& layout);

/// The shortcut in the words that keyboards have printed on: "Ctrl+Alt+Left", "Shift+Super+F5". A tap
/// shows as `displayName` does.
std::string plainName(const KeyCombo& combo, KeyboardLayout& layout);

/// The shortcut as a menu shows it beside an item: as `displayName` does, but none for a tap and for a key
/// that has neither name nor character.
std::optional<std::string> menuName(const KeyCombo& combo, KeyboardLayout& layout);

} // namespace KeyNames

} // namespace kestrun
