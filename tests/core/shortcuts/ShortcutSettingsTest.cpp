/*
 * Checks that ShortcutSettings holds only departures from the built-in shortcuts: a combination
 * assigned to a command, or the command's id in the cleared list. The built-in shortcut is passed
 * in with each call, and the effective one is worked out from both.
 */
#include "core/shortcuts/ShortcutSettings.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

constexpr KeyCombo builtIn{.keyCode = 1, .control = true};
constexpr KeyCombo custom{.keyCode = 1, .command = true};

TEST(ShortcutSettings, RecordsOnlyWhatDiffersFromTheBuiltInShortcut) {
    ShortcutSettings settings;
    settings.set(custom, "undo", builtIn);
    EXPECT_EQ(settings.combo("undo", builtIn), custom);

    // A removed shortcut has to be recorded, or the lookup would fall back to the built-in one.
    settings.set(std::nullopt, "undo", builtIn);
    EXPECT_EQ(settings.combo("undo", builtIn), std::nullopt);

    settings.set(builtIn, "undo", builtIn);
    // No shortcut where none is built in is no difference, so nothing is stored.
    settings.set(std::nullopt, "preset.topLeft", std::nullopt);
    EXPECT_EQ(settings.combo("undo", builtIn), builtIn);
    EXPECT_TRUE(settings.isEmpty());
}

TEST(ShortcutSettings, ClearedIdsStaySortedAndUnique) {
    ShortcutSettings settings;
    for (const char* id : {"showPanel", "preset.left", "preset.left"})
        settings.set(std::nullopt, id, builtIn);
    EXPECT_EQ(settings.cleared, (std::vector<std::string>{"preset.left", "showPanel"}));
}

TEST(ShortcutSettings, AssignmentWinsInAHandEditedFileAndResetRemovesEveryTrace) {
    // The id is both assigned and cleared twice, so reset has to remove duplicates as well.
    ShortcutSettings settings{{{"undo", custom}}, {"undo", "undo"}};
    EXPECT_EQ(settings.combo("undo", builtIn), custom);
    settings.reset("undo");
    EXPECT_TRUE(settings.isEmpty());
}

TEST(ShortcutSettings, OwnerIsTheFirstOtherCommandWithThatEffectiveShortcut) {
    const ShortcutSettings settings{{{"b", custom}}, {"a"}};
    const auto owner = [&](const KeyCombo& combo, const std::string& excluding) {
        return settings.owner(combo, excluding, {"a", "b", "d", "c"},
                              [](const std::string&) { return builtIn; });
    };
    // The command a is cleared and b has the custom shortcut, so d comes first; the given order
    // puts it before c.
    EXPECT_EQ(owner(builtIn, "a"), "d");
    EXPECT_EQ(owner(builtIn, "d"), "c");
    EXPECT_EQ(owner(custom, "a"), "b");
    EXPECT_EQ(owner(custom, "b"), std::nullopt);
}

} // namespace
} // namespace kestrun
