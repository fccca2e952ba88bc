#include "engine/input/KeyNames.h"
#include "core/shortcuts/KeyCode.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(KeyNames, ShortcutsAreSpeltForLabelsAndForMenus) {
    struct Case {
        KeyCombo combo;
        std::string display;
        std::optional<std::string> menu;
    };
    using KeyNames::combo;
    const Case cases[] = {
        {combo(KeyCode::space, {.control = true, .option = true}), "⌃⌥Space", "⌃⌥Space"},
        {combo(KeyCode::rightArrow, {.command = true, .control = true}), "⌃⌘→", "⌃⌘→"},
        {combo(KeyCode::a, {.option = true}), "⌥A", "⌥A"},
        {combo(KeyCode::comma, {.command = true}), "⌘,", "⌘,"},
        {combo(96, {.command = true, .shift = true}), "⇧⌘F5", "⇧⌘F5"},
        {combo(KeyCode::backspace, {.control = true}), "⌃Delete", "⌃Delete"},
        {combo(KeyCode::kana, {.control = true}), "⌃かな", "⌃かな"},
        {combo(200, {.control = true}), "⌃#200", {}},
        {KeyCombo::from({ModifierTap::Kind::doubleTap, ModifierKey::command}), "⌘⌘", {}},
    };
    FakeKeyboardLayout layout;
    for (const auto& each : cases) {
        EXPECT_EQ(KeyNames::displayName(each.combo, layout), each.display);
        EXPECT_EQ(KeyNames::menuName(each.combo, layout), each.menu);
    }
}

TEST(KeyNames, LabelsFollowTheKeyboardLayout) {
    FakeKeyboardLayout layout;
    const KeyCombo combo{.keyCode = KeyCode::semicolon, .control = true};
    EXPECT_EQ(KeyNames::displayName(combo, layout), "⌃;");
    layout.characters[KeyCode::semicolon] = "ö";
    EXPECT_EQ(KeyNames::displayName(combo, layout), "⌃Ö");
}

} // namespace
} // namespace kestrun
