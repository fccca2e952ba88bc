/*
 * Turns a key code and modifiers into text in two styles: symbols for the screen, and the words
 * printed on a keyboard. Both rest on keyName, which tries fixed names, then function keys, then
 * the character that the layout gives, and returns an empty string if none fits. displayName and
 * plainName put the key code in its place, while menuName returns nothing.
 */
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
    std::string_view name;
};

// Searched before the layout is asked, so these names stay the same whatever character the layout
// has for the key.
constexpr NamedKey namedKeys[] = {
    {KeyCode::returnKey, "Return"},   {KeyCode::tab, "Tab"},         {KeyCode::space, "Space"},
    {KeyCode::backspace, "Delete"},   {KeyCode::escape, "Esc"},      {KeyCode::keypadEnter, "Enter"},
    {KeyCode::eisu, "英数"},          {KeyCode::kana, "かな"},       {KeyCode::home, "Home"},
    {KeyCode::pageUp, "Page Up"},     {KeyCode::forwardDelete, "⌦"}, {KeyCode::end, "End"},
    {KeyCode::pageDown, "Page Down"}, {KeyCode::leftArrow, "←"},     {KeyCode::rightArrow, "→"},
    {KeyCode::downArrow, "↓"},        {KeyCode::upArrow, "↑"},
};

/// Where the printed name differs from the symbol that the user sees on screen.
constexpr NamedKey printedKeys[] = {
    {KeyCode::backspace, "Backspace"}, {KeyCode::forwardDelete, "Delete"}, {KeyCode::leftArrow, "Left"},
    {KeyCode::rightArrow, "Right"},    {KeyCode::downArrow, "Down"},       {KeyCode::upArrow, "Up"},
};

/// Empty for a key that has neither name nor character.
std::string keyName(std::int64_t keyCode, KeyboardLayout& layout) {
    for (const auto& key : namedKeys)
        if (key.keyCode == keyCode) return std::string(key.name);

    const auto& functionKeys = KeyCombo::functionKeyCodes;
    // The position in the list gives the number, so its order matters: the fifth entry, at index
    // 4, becomes F5.
    if (const auto found = std::ranges::find(functionKeys, keyCode); found != functionKeys.end())
        return concat("F", found - functionKeys.begin() + 1);

    // Trimming makes a key that yields only white space count as nameless.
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
    const auto name = keyName(combo.keyCode, layout);
    return combo.modifierSymbols() + (name.empty() ? concat("#", combo.keyCode) : name);
}

std::string plainName(const KeyCombo& combo, KeyboardLayout& layout) {
    if (combo.tap) return combo.tap->displayName();
    std::string name;
    for (const auto& [held, word] : {std::pair{combo.control, "Ctrl+"},
                                     {combo.option, "Alt+"},
                                     {combo.shift, "Shift+"},
                                     {combo.command, "Super+"}})
        if (held) name += word;
    // The printed name has to win over keyName: backspace gives "Backspace" here where displayName
    // shows "Delete", and "Delete" here means the forward key.
    const auto* printed = std::ranges::find(printedKeys, combo.keyCode, &NamedKey::keyCode);
    if (printed != std::end(printedKeys)) return name + std::string(printed->name);
    const auto key = keyName(combo.keyCode, layout);
    return name + (key.empty() ? concat("#", combo.keyCode) : key);
}

std::optional<std::string> menuName(const KeyCombo& combo, KeyboardLayout& layout) {
    // Tested on keyName itself, because displayName would fall back to a code such as #114.
    if (combo.tap || keyName(combo.keyCode, layout).empty()) return std::nullopt;
    return displayName(combo, layout);
}

} // namespace kestrun::KeyNames
