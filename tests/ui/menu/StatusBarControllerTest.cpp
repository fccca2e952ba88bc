#include "ui/menu/StatusBarController.h"

#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"

#include "support/DirectionControls.h"
#include "support/ui/UITest.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/links/UpdateController.h"

#include <QCursor>

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Texts = std::vector<std::string>;

/// Qt shows what follows a tab as the item's keys.
std::string title(const QAction* item) {
    return item->text().section('\t', 0, 0).toStdString();
}

std::string keys(const QAction* item) {
    return item->text().section('\t', 1).toStdString();
}

std::vector<std::string> titles(const QMenu* menu) {
    std::vector<std::string> titles;
    for (const auto* item : menu->actions()) titles.push_back(item->isSeparator() ? "-" : title(item));
    return titles;
}

QAction* item(const QMenu* menu, const QString& wanted) {
    for (auto* candidate : menu->actions())
        if (title(candidate) == wanted.toStdString()) return candidate;
    throw std::runtime_error("no item " + wanted.toStdString());
}

struct TrayMenu : UITest {
    StatusBarController statusBar{
        ui, {settings, engine.groups, engine.workspaces, engine.rules}, arranger.windows()};

    /// As a left click on the icon does.
    QMenu* open() {
        if (auto* menu = Widgets::openMenu()) menu->close();
        statusBar.statusItem().activated(QSystemTrayIcon::Trigger);
        return Widgets::openMenu();
    }
    QMenu* open(const QString& submenu) { return item(open(), submenu)->menu(); }
};

TEST_F(TrayMenu, OpensWithinTheWholePointsAboveTheDock) {
    // 1200 by 900 pixels at 1.5 pixels a point, less a dock of 164 pixels: the visible frame ends between
    // two points, where Qt's rounding of it would let the menu reach a pixel into the dock.
    desktop.screens.set({{"scaled", {0, 0, 800, 600}, {0, 0, 800, 736 / 1.5}}});
    for (const QPoint click : {QPoint(400, 560), QPoint(780, 480)}) {
        QCursor::setPos(click);
        desktop.screens.mouse = fromQt(QPointF(click));
        const QMenu* menu = open();
        ASSERT_NE(menu, nullptr);
        EXPECT_LE(menu->geometry().bottom() + 1, 490) << click.y();
        EXPECT_LE(menu->geometry().right() + 1, 800) << click.x();
    }
}

TEST_F(TrayMenu, IsRebuiltForThePermissionFailedShortcutsAndTheLanguage) {
    EXPECT_THAT(titles(open()), ElementsAre("Open Layout Panel", "Open Mini Palette", "-", "Groups",
                                            "Favorite Placements", "Workspaces", "Rules", "-", "Settings…",
                                            "-", "Manual", "About Kestrun", "-", "Quit Kestrun"));

    desktop.trusted = false;
    statusBar.setFailedShortcuts({Command::undo, PresetCommand::center});
    EXPECT_THAT(titles(open()),
                ElementsAre("Accessibility Access Required…", "-", "Open Layout Panel", "Open Mini Palette",
                            "-", "Groups", "Favorite Placements", "Workspaces", "Rules", "-", "Settings…",
                            "-", "Shortcuts taken by other apps:", "\u3000Center", "\u3000Undo", "-",
                            "Manual", "About Kestrun", "-", "Quit Kestrun"));
    EXPECT_EQ(statusBar.statusItem().toolTip(), "Kestrun: Accessibility access is required");

    std::optional<SettingsSection> shown;
    statusBar.onShowSettings = [&](auto section) { shown = section; };
    User::choose(open(), "Shortcuts taken by other apps:");
    EXPECT_EQ(shown, SettingsSection::shortcuts);

    // The taken shortcuts were told in English, and switch with the rest of the menu all the same.
    settings.setLanguage(AppLanguage::japanese);
    const auto japanese = titles(open());
    EXPECT_THAT(japanese, Contains("Kestrun を終了"));
    EXPECT_THAT(std::vector(std::find(japanese.begin(), japanese.end(),
                                      "ほかのアプリと衝突して登録できなかったショートカット："),
                            japanese.end()),
                ElementsAre("ほかのアプリと衝突して登録できなかったショートカット：", "\u3000中央",
                            "\u3000元に戻す", "-", "マニュアル", "Kestrun について", "-", "Kestrun を終了"));
}

TEST_F(TrayMenu, OffersAnUpdateCheckOnlyWithAControllerAndNotWhileItChecks) {
    struct Updates final : UpdateController {
        void checkForUpdates() override { isChecking = true; }
        bool canCheckForUpdates() const override { return !isChecking; }
        bool automaticallyChecksForUpdates() const override { return true; }
        void setAutomaticallyChecksForUpdates(bool) override {}
        bool isChecking = false;
    } updates;
    statusBar.updater = &updates;

    const auto shown = titles(open());
    const auto about = std::ranges::find(shown, "About Kestrun");
    ASSERT_NE(about, shown.end());
    EXPECT_EQ(*std::next(about), "Check for Updates…");
    User::choose(open(), "Check for Updates…");
    EXPECT_TRUE(updates.isChecking);
    EXPECT_FALSE(item(open(), "Check for Updates…")->isEnabled());
}

TEST_F(TrayMenu, ShowsTheShortcutInEffect) {
    EXPECT_EQ(keys(item(open(), "Open Layout Panel")), "⌃⌥Space");
    EXPECT_EQ(keys(item(open(), "Open Mini Palette")), "⌃⌥P");
    settings.setShortcut(std::nullopt, Command::showHUD);
    EXPECT_EQ(keys(item(open(), "Open Layout Panel")), "");
    settings.setShortcut(KeyCombo::from({ModifierTap::Kind::doubleTap, ModifierKey::command}),
                         Command::showHUD);
    EXPECT_EQ(keys(item(open(), "Open Layout Panel")), "");
}

TEST_F(TrayMenu, ItsKeysAreWrittenAsElsewhereAndWorkWhileItIsOpen) {
    EXPECT_EQ(keys(item(open(), "Settings…")), "⌘,");
    EXPECT_EQ(keys(item(open(), "Quit Kestrun")), "⌘Q");

    std::vector<std::string> chosen;
    statusBar.onShowSettings = [&](auto section) { chosen.push_back(section ? "section" : "settings"); };
    statusBar.onQuit = [&] { chosen.push_back("quit"); };
    statusBar.perform = [&](const Command& command, const auto&) { chosen.push_back(command.id()); };
    const auto press = [](QMenu* menu, Qt::Key key, Qt::KeyboardModifiers modifiers, std::int64_t code) {
        User::key(menu, key, modifiers, FakeKeyboardLayout::scanCode(code));
    };
    press(open(), Qt::Key_Comma, Qt::MetaModifier, KeyCode::comma);
    EXPECT_EQ(Widgets::openMenu(), nullptr);
    press(open(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, KeyCode::p);
    // Without ⌘ the key is the menu's own, and chooses nothing.
    press(open(), Qt::Key_Q, {}, KeyCode::q);
    EXPECT_NE(Widgets::openMenu(), nullptr);

    QMenu* rules = open("Rules");
    rules->popup({0, 0});
    press(rules, Qt::Key_Q, Qt::MetaModifier, KeyCode::q);
    EXPECT_EQ(Widgets::openMenu(), nullptr);
    EXPECT_THAT(chosen, ElementsAre("settings", "showMiniPalette", "quit"));
}

TEST_F(TrayMenu, CountsRunningMembersAndTilesTheGroupAsItIsWhenChosen) {
    desktop.addWindow("Editor");
    desktop.addWindow(desktop.addProcess("Editor"));
    AppGroup group{Uuid::random(), "R&D", {"org.example.Editor", "org.example.Mail"}, TileArrangement::row};
    ListStore<AppGroup>& groups = engine.groups;
    groups.add(group);
    groups.add({Uuid::random(), "Idle", {"org.example.Mail"}});
    std::vector<std::optional<Target>> tiled;
    statusBar.perform = [&](const Command&, const auto& target) { tiled.push_back(target); };

    const auto* menu = open("Groups");
    ASSERT_THAT(titles(menu), ElementsAre("R&&D (1/2 running · Side by side)", "Idle (0/1 running · Auto)",
                                          "-", "Edit Groups…"));
    EXPECT_FALSE(menu->actions()[1]->isEnabled());

    group.arrangement = TileArrangement::column;
    groups.update(group);
    menu->actions()[0]->trigger();
    groups.remove(group.id);
    menu->actions()[0]->trigger();
    EXPECT_THAT(tiled, ElementsAre(Target::group(group)));
}

TEST_F(TrayMenu, SwitchesRulesAndSingleRules) {
    desktop.installed.add("Notes");
    engine.rules.add({.id = Uuid::random(), .app = "org.example.Notes", .titleContains = "Plan"});
    int toggles = 0;
    statusBar.onRulesToggled = [&] { ++toggles; };

    item(item(open("Rules"), "Notes「Plan」  —  Re-tile")->menu(), "Disable")->trigger();
    EXPECT_FALSE(RuleStore(engine.rules.fileURL()).rules().at(0).enabled);
    EXPECT_FALSE(item(open("Rules"), "Notes「Plan」  —  Re-tile")->isChecked());
    EXPECT_EQ(toggles, 0);

    item(open("Rules"), "Use Rules")->trigger();
    EXPECT_FALSE(settings.rulesEnabled());
    EXPECT_EQ(toggles, 1);
}

TEST_F(TrayMenu, NoNameCanTurnTheWordsOfItsItemRound) {
    desktop.addWindow("Editor");
    std::vector<PlacementFavorite> favorites;
    Texts groups, placements, workspaces, rules{"Use Rules", "-"};
    for (std::size_t index = 0; index < directionControls.size(); ++index) {
        const auto& control = directionControls[index];
        const auto name = concat(index, " Turned", control, "cod.exe");
        const auto shown = concat(index, " Turned cod.exe");
        engine.groups.ListStore::add({Uuid::random(), name, {"org.example.Editor"}});
        groups.push_back(shown + " (1/1 running · Auto)");
        favorites.push_back({Uuid::random(), name, PlacementFavorite::Preset{PresetCommand::left, 0}});
        placements.push_back(shown);
        engine.workspaces.add(engine.workspaceService.capture(name, true));
        workspaces.push_back(shown + " (1 windows)");
        desktop.installed.add(name);
        engine.rules.add(
            {.id = Uuid::random(), .app = "org.example." + name, .titleContains = "Plan" + control});
        rules.push_back(shown + "「Plan 」  —  Re-tile");
    }
    settings.setFavorites(favorites);
    groups.insert(groups.end(), {"-", "Edit Groups…"});
    workspaces.insert(workspaces.end(), {"-", "Save Current Layout…", "Manage Workspaces…"});
    rules.insert(rules.end(), {"-", "Edit Rules…"});

    EXPECT_THAT(titles(open("Groups")), ElementsAreArray(groups));
    EXPECT_THAT(titles(open("Favorite Placements")), ElementsAreArray(placements));
    EXPECT_THAT(titles(open("Workspaces")), ElementsAreArray(workspaces));
    EXPECT_THAT(titles(open("Rules")), ElementsAreArray(rules));
}

TEST_F(TrayMenu, PopsUpOneSubmenuForThePanel) {
    desktop.addWindow("Editor");
    engine.workspaces.add(engine.workspaceService.capture("Desk", true));
    std::string restored;
    statusBar.onRestoreWorkspace = [&](const Workspace& workspace) { restored = workspace.name; };

    statusBar.popUpMenu(HUDMenu::workspaces);
    User::choose(Widgets::openMenu(), "Desk (1 windows)");
    EXPECT_EQ(restored, "Desk");
}

} // namespace
} // namespace kestrun
