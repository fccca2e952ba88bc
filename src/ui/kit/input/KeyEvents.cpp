#include "ui/kit/input/KeyEvents.h"

#include "core/shortcuts/KeyCode.h"
#include "platform/KeyboardLayout.h"

#include <QKeyEvent>

namespace kestrun::KeyEvents {

namespace {

/// Keys that mean the same wherever the user's layout puts them, such as Esc on the Caps Lock key.
constexpr std::pair<Qt::Key, std::int64_t> namedKeys[] = {
    {Qt::Key_Escape, KeyCode::escape},       {Qt::Key_Return, KeyCode::returnKey},
    {Qt::Key_Enter, KeyCode::keypadEnter},   {Qt::Key_Tab, KeyCode::tab},
    {Qt::Key_Backtab, KeyCode::tab},         {Qt::Key_Space, KeyCode::space},
    {Qt::Key_Backspace, KeyCode::backspace}, {Qt::Key_Delete, KeyCode::forwardDelete},
    {Qt::Key_Left, KeyCode::leftArrow},      {Qt::Key_Right, KeyCode::rightArrow},
    {Qt::Key_Up, KeyCode::upArrow},          {Qt::Key_Down, KeyCode::downArrow},
};

std::optional<std::int64_t> position(const QKeyEvent& event, KeyboardLayout& layout) {
    return event.nativeScanCode() == 0 ? std::nullopt : layout.keyCode(event.nativeScanCode());
}

std::optional<std::int64_t> meaning(const QKeyEvent& event) {
    for (const auto& [key, code] : namedKeys)
        if (key == event.key()) return code;
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> keyCode(const QKeyEvent& event, KeyboardLayout& layout) {
    const auto code = meaning(event);
    return code ? code : position(event, layout);
}

Modifiers modifiers(const QInputEvent& event) {
    // These are the flags from before the event; a modifier key's own press or release is not yet in them.
    Qt::KeyboardModifiers held = event.modifiers();
    if (const auto* key = dynamic_cast<const QKeyEvent*>(&event)) {
        const bool isDown = key->type() == QEvent::KeyPress;
        switch (key->key()) {
        case Qt::Key_Shift: held.setFlag(Qt::ShiftModifier, isDown); break;
        case Qt::Key_Control: held.setFlag(Qt::ControlModifier, isDown); break;
        case Qt::Key_Alt: held.setFlag(Qt::AltModifier, isDown); break;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R: held.setFlag(Qt::MetaModifier, isDown); break;
        default: break;
        }
    }
    return {.command = held.testFlag(Qt::MetaModifier),
            .control = held.testFlag(Qt::ControlModifier),
            .option = held.testFlag(Qt::AltModifier),
            .shift = held.testFlag(Qt::ShiftModifier)};
}

std::optional<KeyCombo> combo(const QKeyEvent& event, KeyboardLayout& layout) {
    // A hot key is grabbed by position, so here the position comes first.
    auto code = position(event, layout);
    if (!code) code = meaning(event);
    if (!code) return std::nullopt;
    const Modifiers held = modifiers(event);
    return KeyCombo{*code, held.command, held.control, held.option, held.shift};
}

bool isCommandClick(const QInputEvent& event) {
    return event.modifiers().testAnyFlags(Qt::MetaModifier | Qt::ControlModifier);
}

} // namespace kestrun::KeyEvents
