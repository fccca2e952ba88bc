/*
 * Checks the commands a user can trigger: their ids, order, built-in shortcuts and titles. The
 * expected list is spelled out in full, so adding, renaming or moving a command fails until the
 * list is changed too. Strings such as preset.left and undo also appear in the shortcuts of the
 * settings file, so a changed id would no longer fit shortcuts stored under the old one.
 */
#include "core/shortcuts/Command.h"
#include "core/text/Concat.h"

#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Command, IdsOrderAndBuiltInShortcutsAreStable) {
    std::vector<std::string> listed;
    for (const Command& command : Command::allCases()) {
        const auto combo = command.defaultShortcut();
        // A command without a built-in shortcut is listed by its id alone, as the four corner
        // presets are.
        listed.push_back(combo ? concat(command.id(), " ", combo->modifierSymbols(), combo->keyCode)
                               : command.id());
    }
    const std::vector<std::string> expected{"showPanel ⌃⌥49",
                                            "showMiniPalette ⌃⌥35",
                                            "tileFrontmostApp ⌃⌥5",
                                            "tileAllApps ⌃⌥0",
                                            "rangeTile ⌃⌥15",
                                            "preset.left ⌃⌥123",
                                            "preset.right ⌃⌥124",
                                            "preset.top ⌃⌥126",
                                            "preset.bottom ⌃⌥125",
                                            "preset.topLeft",
                                            "preset.topRight",
                                            "preset.bottomLeft",
                                            "preset.bottomRight",
                                            "preset.maximize ⌃⌥36",
                                            "preset.center ⌃⌥8",
                                            "moveToNextScreen ⌃⌥⌘124",
                                            "undo ⌃⌥6"};
    EXPECT_EQ(listed, expected);
}

TEST(Command, PresetsKeepTheirTitleUnlessTheyCycle) {
    const ScopedLanguage english(AppLanguage::english);
    // The left preset steps through three widths, so its title lists them instead of naming just
    // the half.
    EXPECT_EQ(Command(PresetCommand::left).title(), "Left (1/2 → 1/3 → 2/3)");
    EXPECT_EQ(Command(PresetCommand::topLeft).title(), "Top Left Quarter");
    const ScopedLanguage japanese(AppLanguage::japanese);
    // The title is looked up when asked for, so the language set last applies.
    EXPECT_EQ(Command(Command::undo).title(), "元に戻す");
}

} // namespace
} // namespace kestrun
