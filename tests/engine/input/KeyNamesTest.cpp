/*
 * Spells key combinations in three ways: with symbols for labels, optionally for menus, and in
 * words for the log. The names depend on a keyboard layout that is passed to each call.
 */
#include "engine/input/KeyNames.h"
#include "core/shortcuts/KeyCode.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(KeyNames, ShortcutsAreSpeltForLabelsMenusAndTheLog) {
    struct Case {
        KeyCombo combo;
        std::string display;
        // Empty where a combination has no menu name, as with an unnamed key or a double tap.
        std::optional<std::string> menu;
        std::string plain;
    };
    using KeyNames::combo;
    // Modifiers come in a fixed order, whatever is pressed: ⌃⌥, ⌃⌘, ⇧⌘. Code 200 has no name and
    // falls back to its number, "#200".
    const Case cases[] = {
        {combo(KeyCode::space, {.control = true, .option = true}), "⌃⌥Space", "⌃⌥Space", "Ctrl+Alt+Space"},
        {combo(KeyCode::rightArrow, {.command = true, .control = true}), "⌃⌘→", "⌃⌘→", "Ctrl+Super+Right"},
        {combo(KeyCode::a, {.option = true}), "⌥A", "⌥A", "Alt+A"},
        {combo(KeyCode::comma, {.command = true}), "⌘,", "⌘,", "Super+,"},
        {combo(96, {.command = true, .shift = true}), "⇧⌘F5", "⇧⌘F5", "Shift+Super+F5"},
        {combo(KeyCode::backspace, {.control = true}), "⌃Delete", "⌃Delete", "Ctrl+Backspace"},
        {combo(KeyCode::kana, {.control = true}), "⌃かな", "⌃かな", "Ctrl+かな"},
        {combo(200, {.control = true}), "⌃#200", {}, "Ctrl+#200"},
        {KeyCombo::from({ModifierTap::Kind::doubleTap, ModifierKey::command}), "⌘⌘", {}, "⌘⌘"},
    };
    FakeKeyboardLayout layout;
    for (const auto& each : cases) {
        EXPECT_EQ(KeyNames::displayName(each.combo, layout), each.display);
        EXPECT_EQ(KeyNames::menuName(each.combo, layout), each.menu);
        EXPECT_EQ(KeyNames::plainName(each.combo, layout), each.plain);
    }
}

TEST(KeyNames, LabelsFollowTheKeyboardLayout) {
    FakeKeyboardLayout layout;
    const KeyCombo combo{.keyCode = KeyCode::semicolon, .control = true};
    EXPECT_EQ(KeyNames::displayName(combo, layout), "⌃;");
    // The name is looked up anew at each call, and the capital is formed beyond ASCII too: ö
    // becomes Ö.
    layout.characters[KeyCode::semicolon] = "ö";
    EXPECT_EQ(KeyNames::displayName(combo, layout), "⌃Ö");
}

} // namespace
} // namespace kestrun
