/*
 * Checks how settings are stored, read back, and carried over from earlier preferences and an
 * earlier folder. Reading is lenient: a value of the wrong kind takes its default and numbers are
 * brought into range, so only text that isn't a JSON object fails. A separate check tells whether
 * reading a file would lose shortcuts or favorites. Moving files from the former folder never
 * overwrites one in the new folder and leaves alone what belongs to another account.
 */
#include "core/settings/SettingsFile.h"

#include "core/text/Concat.h"
#include "support/JsonText.h"
#include "support/MemoryPreferences.h"
#include "support/OtherAccount.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The slash is escaped as the encoder writes it, since the text is compared after a round trip.
std::string favorite(std::string_view placement) {
    return concat(R"({"id": "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", "name": "a\/b", "placement":)", placement,
                  "}");
}

// Migration sees the old preferences only through a lookup by key, so a map in memory can stand in
// for them.
AppSettings migrated(std::map<std::string, PreferenceValue> values) {
    MemoryPreferences preferences;
    preferences.values = std::move(values);
    return SettingsFile::migrate([&](const std::string& key) { return preferences.value(key); });
}

TEST(SettingsFile, TheDefaultsAreWrittenInFull) {
    // Defaults are written out too, so the file lists each setting even when nothing was changed.
    EXPECT_EQ(squeezed(SettingsFile::encode({})), squeezed(R"({
        "checkSystemTiling": true, "dragEnabled": true, "dragGrid": {"cols": 6, "rows": 4},
        "dragModifier": "shift", "favorites": [], "gap": 8, "includeMinimized": false, "language": "system",
        "linkedResize": true, "onboardingCompleted": false, "panelBackground": "automatic",
        "panelGrid": {"cols": 4, "rows": 2}, "panelKeepOpen": true, "panelTranslucency": 0.5,
        "panelUsesGrid": false, "rulesEnabled": true, "shortcuts": {"assigned": {}, "cleared": []},
        "systemTilingTurnedOff": [], "zoneLayout": "halves"})"));
}

TEST(SettingsFile, EverySettingIsWrittenAsItWasRead) {
    // Each value differs from its default, so a key lost in reading or writing would show. The
    // slot's reversed corners and the unknown tiling name must come back unchanged.
    const auto file = concat(
        R"({"checkSystemTiling": false, "dragEnabled": false, "dragGrid": {"cols": 12, "rows": 8},
            "dragModifier": "control", "favorites": [)",
        favorite(R"({"preset": {"_0": "maximize", "step": 7}})"), ",",
        favorite(R"({"arrangement": {"_0": "mainLeft"}})"), ",", favorite(R"({"slot": {"_0":
            {"from": {"col": 2, "row": 3}, "grid": {"cols": 6, "rows": 4}, "to": {"col": 0, "row": 0}}}})"),
        R"(], "gap": 0, "includeMinimized": true, "language": "ja", "linkedResize": false,
            "onboardingCompleted": true, "panelBackground": "opaque", "panelGrid": {"cols": 3, "rows": 3},
            "panelKeepOpen": false, "panelTranslucency": 0.3, "panelUsesGrid": true, "rulesEnabled": false,
            "shortcuts": {"assigned": {
                "showPanel": {"keyCode": -1, "modifiers": [], "tap": "double-command"},
                "undo": {"keyCode": 6, "modifiers": ["control", "option", "shift", "command"]}},
                "cleared": ["preset.left"]},
            "systemTilingTurnedOff": ["Unknown"], "zoneLayout": "palette"})");
    EXPECT_EQ(squeezed(SettingsFile::encode(SettingsFile::decode(file).value())), squeezed(file));
    EXPECT_FALSE(SettingsFile::dropsUserData(file));
}

TEST(SettingsFile, NumbersAreBroughtIntoRange) {
    // The gap ends at 32. The panel grid allows at most 8 columns and at least 1 row, so 9 by 0
    // becomes 8 by 1.
    EXPECT_EQ(
        SettingsFile::decode(R"({"gap": 40, "panelGrid": {"cols": 9, "rows": 0}, "panelTranslucency": 1.5})"),
        (AppSettings{.gap = 32, .panelGrid = {8, 1}, .panelTranslucency = 1}));
    // The drag grid has other limits, with at least 2 columns and at most 8 rows.
    EXPECT_EQ(SettingsFile::decode(
                  R"({"gap": -3, "dragGrid": {"cols": 1, "rows": 20}, "panelTranslucency": -0.2})"),
              (AppSettings{.gap = 0, .dragGrid = {2, 8}, .panelTranslucency = 0}));
}

TEST(SettingsFile, AMalformedKeyTakesItsDefaultAndSparesTheOthers) {
    const auto good = favorite(R"({"arrangement": {"_0": "row"}})");
    // The flag says whether falling back to the default loses something the user made. A bad
    // number, language or tiling list doesn't count; bad shortcuts or favorites do.
    const std::vector<std::pair<std::string, bool>> cases{
        {R"("unknown": 1, "favorites": null)", false},
        {R"("gap": "12", "panelTranslucency": "0.3", "linkedResize": 0, "dragGrid": {"cols": 8})", false},
        {R"("language": "fr", "panelBackground": "Opaque", "zoneLayout": 3)", false},
        {R"("systemTilingTurnedOff": ["a", 1])", false},
        {R"("shortcuts": [])", true},
        {R"("shortcuts": {"assigned": {"a": {"keyCode": 1}, "b": {}}})", true},
        {concat(R"("favorites": [)", good, ",", favorite(R"({"preset": {"_0": "left"}})"), "]"), true},
    };
    for (const auto& [members, dropsUserData] : cases) {
        const auto file = concat(R"({"panelUsesGrid": true,)", members, "}");
        // The grid setting in front is not at its default, which proves that the bad key beside it
        // did not reset the rest.
        EXPECT_EQ(SettingsFile::decode(file), AppSettings{.panelUsesGrid = true}) << file;
        EXPECT_EQ(SettingsFile::dropsUserData(file), dropsUserData) << file;
    }
    for (const auto* file : {"", "[]", "8", "null", "{"}) EXPECT_FALSE(SettingsFile::decode(file)) << file;
}

TEST(SettingsFile, AShortcutNeedsOnlyItsKeyCode) {
    const auto shortcutsIn = [](std::string_view members) {
        return SettingsFile::decode(concat(R"({"shortcuts": {)", members, "}}")).value().shortcuts;
    };
    EXPECT_EQ(
        shortcutsIn(R"("cleared": 1, "assigned": {
                  "a": {"keyCode": 8, "modifiers": ["command", "shift", "shift", "hyper"]},
                  "b": {"keyCode": 8, "modifiers": "shift", "tap": "triple-command"}})"),
        (ShortcutSettings{{{"a", {.keyCode = 8, .command = true, .shift = true}}, {"b", {.keyCode = 8}}}}));
    // An entry without a key code empties the assigned shortcuts, while the cleared ones are kept.
    EXPECT_EQ(shortcutsIn(R"("assigned": {"a": {}}, "cleared": ["undo"])"),
              ShortcutSettings{.cleared = {"undo"}});
}

TEST(SettingsFile, EarlierPreferencesCountOnlyWithTheRightType) {
    // Old values pass through the same limits: the gap of 99 becomes 32, and 20 by 1 becomes 12 by
    // 2. The language is stored under a different key here.
    EXPECT_EQ(migrated({{"gap", 99},
                        {"includeMinimized", true},
                        {"linkedResize", false},
                        {"rulesEnabled", false},
                        {"dragModifier", "option"},
                        {"dragGridCols", 20},
                        {"dragGridRows", 1},
                        {"appLanguage", "ja"}}),
              (AppSettings{.gap = 32,
                           .includeMinimized = true,
                           .linkedResize = false,
                           .rulesEnabled = false,
                           .dragModifier = "option",
                           .dragGrid = {12, 2},
                           .language = AppLanguage::japanese}));
    // Text is not converted to a number, and a column count without a row count is not used.
    EXPECT_EQ(migrated({{"gap", "12"}, {"dragGridCols", 8}, {"appLanguage", "fr"}}), AppSettings{});
}

TEST(SettingsFile, TheDataFolderFollowsOnlyAnAbsoluteDataHome) {
    const ScopedVariable home("HOME", "/home/me");
    // An empty or relative XDG_DATA_HOME is treated as unset, so the folder under HOME is used.
    for (const auto& [dataHome, expected] : {std::pair{"/data", "/data/Kestrun"},
                                             {"", "/home/me/.local/share/Kestrun"},
                                             {"data", "/home/me/.local/share/Kestrun"}}) {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(SettingsFile::directory(), expected);
    }
}

TEST(SettingsFile, TheFormerFolderIsEmptiedAndDeleted) {
    const TempDir dir;
    // Without a former folder nothing is moved, and the new folder isn't created either.
    EXPECT_THAT(SettingsFile::migrateLegacyDirectory(dir / "old", dir / "data/new"), IsEmpty());
    EXPECT_THAT(dir.list(), IsEmpty());

    for (const auto* name : {"rules.json", "settings.json", "a.sock", ".DS_Store"})
        dir.write(concat("old/", name), name);
    // The result names the moved files in a fixed order, not the one they were written in. Missing
    // parents of the new folder are created.
    EXPECT_THAT(SettingsFile::migrateLegacyDirectory(dir / "old", dir / "data/new"),
                ElementsAre("settings.json", "rules.json"));
    EXPECT_EQ(dir.read("data/new/rules.json"), "rules.json");
    // The socket and .DS_Store are not moved, but they don't keep the former folder alive: it is
    // deleted with them.
    EXPECT_THAT(dir.list(), ElementsAre("data"));
}

TEST(SettingsFile, AFileInTheDataFolderWinsAndTheFormerOneStays) {
    const TempDir dir;
    dir.write("old/settings.json", "old");
    dir.write("old/a.sock", "");
    dir.write("new/settings.json", "new");

    // The settings file can't be moved because its name is taken. As it stays behind, the folder
    // and its socket stay too.
    EXPECT_THAT(SettingsFile::migrateLegacyDirectory(dir / "old", dir / "new"), IsEmpty());
    EXPECT_EQ(dir.read("new/settings.json"), "new");
    EXPECT_THAT(dir.list("old"), ElementsAre("a.sock", "settings.json"));
}

TEST(SettingsFile, OnlyTheUsersOwnFilesAreTakenFromTheFormerFolder) {
    // Changing a file's owner takes root, so the test is skipped elsewhere.
    if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to give files away";
    const TempDir dir;
    const auto giveAway = [&dir](const char* name) {
        // For a symbolic link, lchown changes the link itself. Following it would give away the
        // user's notes, and the test would no longer have a foreign link to a file of the user.
        ASSERT_EQ(::lchown((dir / name).c_str(), OtherAccount::id, OtherAccount::id), 0);
    };
    dir.write("notes", "the user's notes");
    dir.write("old/rules.json", "rules");
    dir.write("old/settings.json", "planted");
    giveAway("old/settings.json");
    std::filesystem::create_symlink("../notes", dir / "old/groups.json");
    giveAway("old/groups.json");

    // Ownership is judged file by file: rules.json moves, while the foreign file and the foreign
    // link stay, even though the link leads to the user's own notes.
    EXPECT_THAT(SettingsFile::migrateLegacyDirectory(dir / "old", dir / "new"), ElementsAre("rules.json"));
    EXPECT_THAT(dir.list("new"), ElementsAre("rules.json"));
    EXPECT_THAT(dir.list("old"), ElementsAre("groups.json", "settings.json"));

    // Nothing in a folder of another account is the user's, whoever made the files in it.
    dir.write("theirs/workspaces.json", "theirs");
    // Only the folder changes hands; the file inside still belongs to the user.
    giveAway("theirs");
    EXPECT_THAT(SettingsFile::migrateLegacyDirectory(dir / "theirs", dir / "new"), IsEmpty());
    EXPECT_THAT(dir.list("theirs"), ElementsAre("workspaces.json"));
}

} // namespace
} // namespace kestrun
