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

/// The shortcut in the portable spelling that menus take, "Ctrl+Alt+Space" or "Meta+Ctrl+P". None for a tap
/// and for a key that a menu can't show.
std::optional<std::string> menuShortcut(const KeyCombo& combo, KeyboardLayout& layout);

} // namespace KeyNames

} // namespace kestrun
