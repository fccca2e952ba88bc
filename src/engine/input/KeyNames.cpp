#include "engine/input/KeyNames.h"

#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"
#include "core/text/Unicode.h"
#include "platform/KeyboardLayout.h"

#include <algorithm>

namespace kestrun::KeyNames {

namespace {

struct NamedKey {
    std::int64_t keyCode;
    std::string_view display;
    /// Empty for a key that a menu can't show.
    std::string_view menu;
};

constexpr NamedKey namedKeys[] = {
    {KeyCode::returnKey, "Return", "Return"},
    {KeyCode::tab, "Tab", "Tab"},
    {KeyCode::space, "Space", "Space"},
    {KeyCode::backspace, "Delete", "Backspace"},
    {KeyCode::escape, "Esc", "Esc"},
    {KeyCode::keypadEnter, "Enter", "Enter"},
    {KeyCode::eisu, "英数", ""},
    {KeyCode::kana, "かな", ""},
    {KeyCode::home, "Home", "Home"},
    {KeyCode::pageUp, "Page Up", "PgUp"},
    {KeyCode::forwardDelete, "⌦", "Del"},
    {KeyCode::end, "End", "End"},
    {KeyCode::pageDown, "Page Down", "PgDown"},
    {KeyCode::leftArrow, "←", "Left"},
    {KeyCode::rightArrow, "→", "Right"},
    {KeyCode::downArrow, "↓", "Down"},
    {KeyCode::upArrow, "↑", "Up"},
};

/// The key's name in one of the two spellings; empty when it has none.
std::string keyName(std::int64_t keyCode, std::string_view NamedKey::*spelling, KeyboardLayout& layout) {
    for (const auto& key : namedKeys)
        if (key.keyCode == keyCode) return std::string(key.*spelling);

    const auto& functionKeys = KeyCombo::functionKeyCodes;
    if (const auto found = std::ranges::find(functionKeys, keyCode); found != functionKeys.end())
        return concat("F", found - functionKeys.begin() + 1);

    return Unicode::uppercased(Unicode::trimmed(layout.character(keyCode).value_or("")));
}

} // namespace

KeyCombo combo(std::int64_t keyCode, Modifiers modifiers) {
    return {.keyCode = keyCode,
            .command = modifiers.command,
            .control = modifiers.control,
            .option = modifiers.option,
            .shift = modifiers.shift};
}

std::string displayName(const KeyCombo& combo, KeyboardLayout& layout) {
    if (combo.tap) return combo.tap->displayName();
    const auto name = keyName(combo.keyCode, &NamedKey::display, layout);
    return combo.modifierSymbols() + (name.empty() ? concat("#", combo.keyCode) : name);
}

std::optional<std::string> menuShortcut(const KeyCombo& combo, KeyboardLayout& layout) {
    if (combo.tap) return std::nullopt;
    const auto name = keyName(combo.keyCode, &NamedKey::menu, layout);
    if (name.empty()) return std::nullopt;
    return concat(combo.command ? "Meta+" : "", combo.control ? "Ctrl+" : "", combo.option ? "Alt+" : "",
                  combo.shift ? "Shift+" : "", name);
}

} // namespace kestrun::KeyNames
