/*
 * Checks which key combinations may become shortcuts, how modifiers are displayed, and how a tap
 * of a modifier key is stored and named. A tap is a combination without an ordinary key, made from
 * a kind and a modifier.
 */
#include "core/shortcuts/KeyCombo.h"
#include "core/shortcuts/KeyCode.h"

#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

constexpr ModifierTap doubleCommand{ModifierTap::Kind::doubleTap, ModifierKey::command};
constexpr ModifierTap rightOption{ModifierTap::Kind::rightTap, ModifierKey::option};

TEST(KeyCombo, KeysUsedForTypingAreNotAssignable) {
    EXPECT_FALSE((KeyCombo{.keyCode = KeyCode::a}.isAssignable()));
    // Shift alone doesn't help, since it still types a letter. Command, control or option does,
    // and so does a tap.
    EXPECT_FALSE((KeyCombo{.keyCode = KeyCode::a, .shift = true}.isAssignable()));
    for (const KeyCombo& combo :
         {KeyCombo{.command = true}, KeyCombo{.control = true}, KeyCombo{.option = true},
          KeyCombo{.keyCode = 96}, KeyCombo::from(doubleCommand)})
        EXPECT_TRUE(combo.isAssignable()) << combo.modifierSymbols() << combo.keyCode;
}

TEST(KeyCombo, ModifiersAreShownInAFixedOrder) {
    EXPECT_EQ((KeyCombo{KeyCode::a, true, true, true, true}.modifierSymbols()), "⌃⌥⇧⌘");
    // A tap's own modifier is not listed among the held ones.
    EXPECT_EQ(KeyCombo::from(doubleCommand).modifierSymbols(), "");
}

TEST(ModifierTap, StoredFormIsAKindAndAKey) {
    EXPECT_EQ(rightOption.rawValue(), "right-option");
    EXPECT_EQ(ModifierTap::fromRawValue("right-option"), rightOption);
    // Empty parts between hyphens are skipped, so extra hyphens do no harm.
    for (const char* raw : {"double-command", "double--command", "-double-command-"})
        EXPECT_EQ(ModifierTap::fromRawValue(raw), doubleCommand) << raw;
    // Exactly two parts must remain, a known kind and a known key, both matched with case.
    for (const char* raw : {"", "-", "double", "double-command-shift", "left-command", "double-Command"})
        EXPECT_EQ(ModifierTap::fromRawValue(raw), std::nullopt) << raw;
}

TEST(ModifierTap, NameFollowsTheLanguage) {
    const ScopedLanguage english(AppLanguage::english);
    EXPECT_EQ(doubleCommand.displayName(), "⌘⌘");
    EXPECT_EQ(rightOption.displayName(), "Right ⌥");
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(rightOption.displayName(), "右⌥");
}

} // namespace
} // namespace kestrun
