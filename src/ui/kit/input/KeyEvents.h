#pragma once

#include "core/shortcuts/KeyCombo.h"
#include "platform/Modifiers.h"

class QKeyEvent;
class QInputEvent;

namespace kestrun {

class KeyboardLayout;

/// Qt's input events in Kestrun's terms.
namespace KeyEvents {

/// One of `KeyCode`: by meaning for Esc, Return, the arrows and the like, else by the key's position.
std::optional<std::int64_t> keyCode(const QKeyEvent& event, KeyboardLayout& layout);

/// The modifiers held once the event has happened: pressing Ctrl gives `control`, releasing it doesn't.
Modifiers modifiers(const QInputEvent& event);

/// The key with its modifiers; caps lock and the keypad flag don't count.
std::optional<KeyCombo> combo(const QKeyEvent& event, KeyboardLayout& layout);

/// Whether a click adds to a selection: Super is held, or Ctrl, as window managers often keep Super-clicks.
bool isCommandClick(const QInputEvent& event);

} // namespace KeyEvents

} // namespace kestrun
