/*
 * Loads settings from a JSON file, or from earlier preferences if there is none, and changes them
 * through setters that bring values into range and save real changes. Language and panel look are
 * also passed on to state shared by the whole process, which the fixture puts back after each
 * test. load() opens the same file again like a new start, and stored() decodes what is on disk.
 */
#include "engine/stores/Settings.h"

#include "core/settings/SettingsFile.h"
#include "engine/stores/PanelAppearance.h"
#include "support/LogCapture.h"
#include "support/MemoryPreferences.h"
#include "support/ScopedLanguage.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

struct SettingsTest : testing::Test {
    ScopedLanguage language{AppLanguage::system};
    TempDir dir;
    LogCapture log;
    MemoryPreferences preferences;
    // Shared by the whole process, so the destructor resets what a test may have changed;
    // otherwise it would leak into the next one.
    PanelAppearance& appearance = PanelAppearance::shared();

    Settings load() { return {dir / "settings.json", preferences}; }
    AppSettings stored() const { return SettingsFile::decode(dir.read("settings.json")).value(); }

    ~SettingsTest() override {
        appearance.setBackground(PanelBackground::automatic);
        appearance.setTranslucency(PanelBackgrounds::defaultTranslucency);
    }
};

TEST_F(SettingsTest, AGoodFileIsAppliedAndLeftAlone) {
    const auto* file =
        R"({"language": "ja", "panelBackground": "translucent", "panelTranslucency": 1, "gap": "x"})";
    dir.write("settings.json", file);
    preferences.set("gap", 4);

    // The gap "x" is no number and becomes the default 8. The preference 4 isn't used, since a
    // file exists.
    EXPECT_EQ(load().gap(), 8);
    EXPECT_EQ(Localization::setting(), AppLanguage::japanese);
    EXPECT_EQ(appearance.background(), PanelBackground::translucent);
    EXPECT_EQ(appearance.translucency(), 1);
    EXPECT_EQ(dir.read("settings.json"), file);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SettingsTest, EarlierPreferencesAreRemovedOnlyOnceTheyAreInTheFile) {
    preferences.values = {{"gap", 4}, {"appLanguage", "en"}, {"appGroups", "[]"}};
    dir.write("blocked", "");
    Settings unsaved(dir / "blocked/settings.json", preferences);
    EXPECT_FALSE(unsaved.setGap(16));
    EXPECT_FALSE(unsaved.setGap(16));
    // The new value holds in memory although it couldn't be saved; the list stores take a failed
    // change back instead.
    EXPECT_EQ(unsaved.gap(), 16);
    const auto* failure = "Settings: failed to save settings: Not a directory";
    EXPECT_THAT(log.errors(), ElementsAre(failure, failure));

    // This load still finds gap 4 in the preferences, so the failed store can't have removed them.
    // The groups' key isn't a setting and stays.
    load();
    EXPECT_EQ(stored(), (AppSettings{.gap = 4, .language = AppLanguage::english}));
    EXPECT_THAT(preferences.values, ElementsAre(Key("appGroups")));
}

TEST_F(SettingsTest, AnUnreadableFileIsKeptAndReplacedByTheDefaults) {
    dir.write("settings.json", R"({"gap": 4,})");
    preferences.set("gap", 4);
    const auto settings = load();

    // The defaults are written on loading, and the gap of 4 in the preferences is not brought in.
    EXPECT_EQ(stored(), AppSettings{});
    EXPECT_EQ(settings.unreadable()->kept, UnreadableFile::Kept::already);
    // The brace after the trailing comma is the eleventh character, where a key should begin.
    EXPECT_EQ(
        settings.unreadable()->logLine(),
        "settings.json couldn't be read: it stops being JSON at line 1, column 11. Kestrun starts without "
        "it. It has kept the file as settings.json.unreadable.");
    EXPECT_EQ(dir.read("settings.json.unreadable"), R"({"gap": 4,})");
    EXPECT_THAT(log.errors(),
                ElementsAre("Settings: kept the unreadable settings.json as settings.json.unreadable"));
}

TEST_F(SettingsTest, DroppedFavouritesAreKeptBeforeTheFirstChange) {
    const auto* file = R"({"gap": 4, "favorites": [{"name": "no id"}]})";
    dir.write("settings.json", file);
    auto settings = load();
    // The rest of the file was readable, so nothing is moved until a change would write it without
    // the broken favorite.
    EXPECT_THAT(dir.list(), ElementsAre("settings.json"));
    EXPECT_EQ(
        settings.unreadable()->logLine(),
        "settings.json couldn't be read in full: it has the wrong form (at \"favorites\" › item 1: missing "
        "key \"id\"). Kestrun starts without what it couldn't read. It keeps the file as "
        "settings.json.unreadable the next time it saves settings.");
    EXPECT_FALSE(Settings(dir / "other.json", preferences).unreadable());

    EXPECT_TRUE(settings.setPanelUsesGrid(true));
    // The gap of 4 came through, since dropping a favorite doesn't reset the other settings.
    EXPECT_EQ(stored(), (AppSettings{.gap = 4, .panelUsesGrid = true}));
    EXPECT_EQ(dir.read("settings.json.unreadable"), file);
}

TEST_F(SettingsTest, FavouritesThatWouldMakeTheFileTooLargeToReadAreNotSaved) {
    auto settings = load();
    EXPECT_TRUE(settings.setGap(4));
    // The name alone takes 4 MiB, so with the JSON around it the file passes the limit.
    const PlacementFavorite huge{Uuid::random(), std::string(std::size_t{4} << 20, 'f'),
                                 TileArrangement::row};
    EXPECT_FALSE(settings.setFavorites({huge}));
    EXPECT_EQ(stored(), AppSettings{.gap = 4});
    EXPECT_THAT(log.errors(),
                ElementsAre("Settings: failed to save settings: the settings file would pass 4 MiB; "
                            "remove some favorite placements"));
}

TEST_F(SettingsTest, ValuesAreBroughtIntoRangeAndSaved) {
    auto settings = load();
    // The order matters: 12.7 is cut to 12, and NAN then keeps that 12. The two extremes end at
    // the limits, 0 and 32.
    for (const auto& [given, kept] : {std::pair{12.7, 12}, {NAN, 12}, {-1e300, 0}, {INFINITY, 32}}) {
        EXPECT_TRUE(settings.setGap(given));
        EXPECT_EQ(stored().gap, kept) << given;
    }
    // The grids differ in their lower limit: {1, 20} becomes {2, 8} here, while {9, 0} becomes {8,
    // 1} for the panel.
    settings.setDragGrid({1, 20});
    settings.setPanelGrid({9, 0});
    EXPECT_EQ(settings.values(), (AppSettings{.gap = 32, .panelGrid = {8, 1}, .dragGrid = {2, 8}}));
    EXPECT_EQ(stored(), settings.values());
}

TEST_F(SettingsTest, OnlyARealChangeIsWritten) {
    dir.write("settings.json", R"({"gap": 32, "dragModifier": "control"})");
    auto settings = load();
    // With the file gone, any write would show up as a new file.
    std::filesystem::remove(settings.fileURL());

    // 40 is brought down to 32, the value already set, so there is nothing to save.
    EXPECT_TRUE(settings.setGap(40));
    EXPECT_TRUE(settings.resetAllShortcuts());
    EXPECT_THAT(dir.list(), IsEmpty());

    EXPECT_EQ(settings.dragModifier(), DragModifier::shift);
    // The getter reads the stored "control" as shift, but the stored text differs from "shift", so
    // this counts as a change and is written.
    settings.setDragModifier(DragModifier::shift);
    EXPECT_EQ(stored().dragModifier, "shift");
}

TEST_F(SettingsTest, TheLanguageIsAppliedOnEveryAssignment) {
    auto settings = load();
    for (int round = 0; round < 2; ++round) {
        preferences.values.clear();
        // Changes the language behind the settings' back. In the second round the stored value is
        // Japanese already, and assigning it must still apply it.
        Localization::setSetting(AppLanguage::english);
        settings.setLanguage(AppLanguage::japanese);
        EXPECT_EQ(Localization::setting(), AppLanguage::japanese);
        EXPECT_EQ(preferences.get<std::vector<std::string>>("AppleLanguages"),
                  std::vector<std::string>{"ja"});
    }
    // Following the system means removing the override, not storing a value for it.
    settings.setLanguage(AppLanguage::system);
    EXPECT_THAT(preferences.values, IsEmpty());
}

TEST_F(SettingsTest, OpenPanelsHearOfEachChangeOfTheirLook) {
    auto settings = load();
    std::vector<double> tints;
    const auto listening = appearance.changed.connect([&] { tints.push_back(appearance.tintOpacity()); });

    // 7 is brought down to 1, which gives tint 0, so the following call with 1 changes nothing and
    // isn't heard. NAN leads to 0.425.
    settings.setPanelTranslucency(7);
    settings.setPanelTranslucency(1);
    settings.setPanelTranslucency(NAN);
    appearance.setReduceTransparency(true);
    // Reduced transparency had made the tint 1; choosing translucent explicitly outweighs it and
    // brings back 0.425.
    settings.setPanelBackground(PanelBackground::translucent);
    appearance.setReduceTransparency(false);
    EXPECT_THAT(tints, ElementsAre(0, 0.425, 1, 0.425, 0.425));
}

TEST_F(SettingsTest, AShortcutBelongsToTheCommandThatAnswersToItNow) {
    auto settings = load();
    const Command left = PresetCommand::left;
    const auto builtIn = left.defaultShortcut().value();
    const KeyCombo custom{.keyCode = 96};
    // The second argument is left out of the search, so a command doesn't conflict with its own
    // shortcut.
    EXPECT_EQ(settings.command(builtIn, Command::undo), left);
    EXPECT_FALSE(settings.command(builtIn, left));

    settings.setShortcut(custom, left);
    EXPECT_EQ(load().shortcut(left), custom);
    EXPECT_EQ(settings.command(custom, Command::undo), left);

    // No value means that the command has no shortcut at all; its built-in one doesn't come back
    // until resetShortcut().
    settings.setShortcut(std::nullopt, left);
    EXPECT_FALSE(settings.command(builtIn, Command::undo));

    settings.resetShortcut(left);
    EXPECT_EQ(load().shortcut(left), builtIn);
}

} // namespace
} // namespace kestrun
