/*
 * Exercises the panel's saved section, whose tabs hold favorites, groups, workspaces and rules.
 * Favorites go through the model and are checked in the settings, whereas the other three live in
 * the engine's stores, which tests also fill directly. Clicking a row uses the item and its
 * context menu edits it. Renaming takes place in the row itself and competes with the panel's
 * single-key shortcuts, so several tests check who receives a key.
 */
#include "core/shortcuts/KeyCode.h"
#include "ui/hud/HUDTest.h"
#include "ui/hud/views/saved/SavedRow.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/controls/Switch.h"

#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QMenu>

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Preset = PlacementFavorite::Preset;

struct SavedItems : HUDTest {
    SavedItems() { hud.show(); }

    static std::vector<SavedRow*> rows() { return Widgets::all<SavedRow>(panel()); }
    // The row is looked up by its present position on each call, because an earlier choice may
    // have moved or removed rows.
    static void choose(std::size_t row, std::string_view item) {
        User::choose(User::openContextMenu(rows().at(row)), item);
    }

    // The first two place one window, while the last arranges several. Tests rely on this
    // difference and on the order.
    void addFavorites() {
        model.setFavorites({{Uuid::random(), "Left", Preset{PresetCommand::left, 0}},
                            {Uuid::random(), "Right", GridSlot{{2, 1}, {1, 0}, {1, 0}}},
                            {Uuid::random(), "Pair", TileArrangement::row}});
    }

    // Reads the settings rather than the model, so a match also proves that the change was saved.
    std::vector<std::string> savedNames() const {
        std::vector<std::string> names;
        for (const auto& favorite : settings.favorites()) names.push_back(favorite.name);
        return names;
    }
};

TEST_F(SavedItems, LastPlacementIsSavedAndUsedAgain) {
    EXPECT_FALSE(tip("Place a window first, then save that placement")->isEnabled());
    User::click(text("Left 1/3"));
    User::click(tip("Save \"Left 1/3\""));
    EXPECT_THAT(savedNames(), ElementsAre("Left 1/3"));

    // The favorite was saved from Inbox but holds only the placement, so it applies to b. A third
    // is (1424 - 2 × 8) / 3 = 469.33 wide, rounded to 469.
    select({1});
    User::click(rows().at(0));
    EXPECT_EQ(b.frame, (Rect{8, 33, 469, 859}));
}

TEST_F(SavedItems, OnlyAFavoriteThatSuitsTheSelectionIsPreviewed) {
    addFavorites();
    User::moveTo(panel());
    User::moveTo(rows().at(0));
    EXPECT_EQ(model.hoverFavorite(), model.favorites()[0].placement);
    User::moveTo(rows().at(2));
    // An arrangement has nothing to show for a single window. Selecting a second one below brings
    // the preview up although the pointer has not moved.
    EXPECT_EQ(model.hoverFavorite(), std::nullopt);
    select({0, 1});
    EXPECT_EQ(model.hoverFavorite(), model.favorites()[2].placement);
    model.removeFavorite(model.favorites()[2].id);
    EXPECT_EQ(model.hoverFavorite(), std::nullopt);
}

TEST_F(SavedItems, FavoriteThatMovesAwayFromThePointerIsNoLongerPreviewed) {
    // In the first case the hovered row itself moves down. In the second the row above it goes, so
    // it slides up from under the pointer.
    const std::vector<std::pair<std::size_t, std::function<void()>>> cases{
        {0, [this] { model.moveFavorite(model.favorites()[0].id, 1); }},
        {1, [this] { model.removeFavorite(model.favorites()[0].id); }},
    };
    for (const auto& [hovered, change] : cases) {
        // Puts the three favorites back, since the previous case changed the list.
        addFavorites();
        SavedRow* row = rows().at(hovered);
        // The pointer rests where the row was.
        QCursor::setPos(row->mapToGlobal(row->rect().center()));
        User::moveTo(panel());
        User::moveTo(row);
        ASSERT_EQ(model.hoverFavorite(), model.favorites()[hovered].placement) << hovered;
        change();
        Widgets::settle();
        EXPECT_EQ(model.hoverFavorite(), std::nullopt) << hovered;
        // The row is still used after the change, which holds only while the widget of a remaining
        // favorite is kept and moved instead of being built again.
        EXPECT_FALSE(row->isHovered()) << hovered;
    }
}

TEST_F(SavedItems, FavoritesAreMovedAndDeletedFromTheirOwnMenus) {
    addFavorites();
    // Left, Right, Pair becomes Left, Pair, Right, and then Pair, Left, Right.
    choose(2, "Move Up");
    choose(0, "Move Down");
    EXPECT_THAT(savedNames(), ElementsAre("Pair", "Left", "Right"));
    EXPECT_LT(text("Pair")->mapTo(panel(), QPoint()).y(), text("Left")->mapTo(panel(), QPoint()).y());

    // Deleting the first row moves the next one up to index 0, so the same index empties the list.
    for (int i = 0; i < 3; ++i) choose(0, "Delete");
    EXPECT_THAT(savedNames(), IsEmpty());
    EXPECT_THAT(texts(),
                Contains("Place a window, then press + to save it. Click a favorite to use it again."));
}

TEST_F(SavedItems, RenameFieldTakesEveryKeyUntilReturn) {
    addFavorites();
    choose(0, "Rename");
    // Clicks while renaming, even on the row being renamed, must not place a window; the empty
    // outcomes below confirm it.
    User::click(rows().at(0), {}, QPoint(10, 10));
    User::click(text("Left"));
    // Selects the old name, so that what is typed next replaces it.
    User::key(panel(), Qt::Key_A, Qt::ControlModifier);
    User::type(panel(), "  2");
    User::key(panel(), Qt::Key_D, {}, FakeKeyboardLayout::scanCode(KeyCode::d));
    // Reordering the list must not end the rename. This swaps Right and Pair while Left stays
    // first.
    model.moveFavorite(model.favorites()[1].id, 1);
    // An input method delivers finished text as an event of its own and not as key presses, so it
    // is sent straight to the focused widget.
    QInputMethodEvent composed;
    composed.setCommitString("左 ");
    QApplication::sendEvent(panel()->focusWidget(), &composed);
    User::key(panel(), Qt::Key_Return);
    // The field held "  2d左 ", and the spaces at both ends are trimmed on saving.
    EXPECT_THAT(savedNames(), ElementsAre("2d左", "Pair", "Right"));
    EXPECT_THAT(outcomes, IsEmpty());

    // With the field gone, the same digit that was text before is a shortcut again and moves the
    // window.
    User::key(panel(), Qt::Key_2);
    EXPECT_EQ(inbox.frame, leftHalf);
}

// Each favorite gives up its rename in another way: the first because a second rename starts, the
// second by Escape, the third by a name of spaces only. Escape must end just the rename, since the
// panel is still needed afterwards.
TEST_F(SavedItems, EscapeABlankNameOrAnotherRenameKeepsTheOldName) {
    addFavorites();
    choose(0, "Rename");
    User::type(panel(), "dropped");
    choose(1, "Rename");
    User::type(panel(), "dropped too");
    User::key(panel(), Qt::Key_Escape);
    choose(2, "Rename");
    User::type(panel(), "   ");
    User::key(panel(), Qt::Key_Return);
    EXPECT_THAT(savedNames(), ElementsAre("Left", "Right", "Pair"));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Left", "Right", "Pair"}));
    EXPECT_FALSE(panel()->isEditingText());
}

TEST_F(SavedItems, RenameFieldGivesUpTheKeysOnAnotherTabAndStartsAfreshOnItsOwn) {
    addFavorites();
    choose(0, "Rename");
    User::type(panel(), "dropped");
    model.setSavedTab(SavedTab::groups);
    // The field is out of sight, so the digit must act as a shortcut and not end up in a hidden
    // name.
    User::key(panel(), Qt::Key_2);
    EXPECT_EQ(inbox.frame, leftHalf);

    model.setSavedTab(SavedTab::favorites);
    // The rename is still on, but with the old name in place of "dropped". The typed text replaces
    // it whole, which is why the result is "new".
    User::type(panel(), "new");
    User::key(panel(), Qt::Key_Return);
    EXPECT_THAT(savedNames(), ElementsAre("new", "Right", "Pair"));
}

TEST_F(SavedItems, DeleteStandsOutInRed) {
    addFavorites();
    auto* menu = User::openContextMenu(rows().at(0));
    // Scans the pixels along the middle of the item. Red has to exceed blue by more than 80, so
    // the greys of ordinary text do not count.
    const auto hasRed = [&](QAction* item) {
        const QImage row = menu->grab(menu->actionGeometry(item)).toImage();
        for (int x = 0; x < row.width(); ++x)
            if (const QColor pixel = row.pixelColor(x, row.height() / 2); pixel.red() > pixel.blue() + 80)
                return true;
        return false;
    };
    EXPECT_FALSE(hasRed(menu->actions().front()));
    EXPECT_TRUE(hasRed(menu->actions().back()));
    menu->close();
}

TEST_F(SavedItems, WorkspacesTab) {
    User::click(text("Spaces"));
    // The panel only asks for the save, so nothing is stored yet and the test adds the workspace
    // itself.
    User::click(tip("Save every window's layout as a workspace"));
    engine.workspaces.add(engine.workspaceService.capture("Desk", true));
    EXPECT_THAT(Widgets::texts(rows().at(0)), ElementsAre("Desk", "3"));
    // A click on the row and the Restore item ask for the same thing, hence "restore Desk" twice
    // below. Delete needs no request and empties the store directly.
    User::click(rows().at(0));
    choose(0, "Restore");
    choose(0, "Manage Workspaces…");
    choose(0, "Delete");
    EXPECT_THAT(requests, ElementsAre("save", "restore Desk", "restore Desk", "manage"));
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(SavedItems, ARowShowsADirectionControlOfItsNameAsASpace) {
    model.setFavorites({{Uuid::random(), "Turned\u200Fcod.exe", Preset{PresetCommand::left, 0}}});
    EXPECT_THAT(Widgets::texts(rows().at(0)), Contains("Turned cod.exe"));
    engine.workspaces.add(engine.workspaceService.capture("Turned\u202Ecod.exe", true));
    User::click(text("Spaces"));
    EXPECT_THAT(Widgets::texts(rows().at(0)), ElementsAre("Turned cod.exe", "3"));
    // Naming the base class calls its own add, whatever the group store declares under that name.
    engine.groups.ListStore::add({Uuid::random(), "Turned\u2067cod\u2069.exe", {"org.example.Editor"}});
    User::click(text("Groups"));
    EXPECT_THAT(Widgets::texts(rows().at(0)), ElementsAre("Turned cod .exe", "Auto"));
}

TEST_F(SavedItems, GroupsTab) {
    User::click(text("Groups"));
    // Selects b alone, yet the group is made from its app, so using it below also arranges the
    // Editor's other window, a.
    select({1});
    User::click(tip("Make a group from the selected windows' apps"));
    auto* menu = User::openContextMenu(rows().at(0));
    auto* arrangements = menu->actions().at(1)->menu();
    EXPECT_TRUE(arrangements->actions().at(0)->isChecked());
    User::choose(arrangements, "Stacked");
    EXPECT_THAT(Widgets::texts(rows().at(0)), ElementsAre("Editor", "Stacked"));

    User::click(rows().at(0));
    EXPECT_EQ(a.frame.width, 1424);
    EXPECT_EQ(b.frame.width, 1424);
    User::click(text("Edit Groups…"));
    EXPECT_THAT(requests, ElementsAre("edit groups"));
    choose(0, "Delete");
    EXPECT_THAT(engine.groups.groups(), IsEmpty());
}

// A rule's own check box and the switch for rules as a whole are separate: the switch changes the
// settings and leaves the rule enabled. A rule that is off can still be applied by clicking its
// row.
TEST_F(SavedItems, RulesTab) {
    engine.rules.add({Uuid::random(), true, "org.example.Editor", "a.txt", PresetCommand::right});
    User::click(text("Rules"));
    EXPECT_THAT(texts(), Contains("Editor「a.txt」"));
    User::click(Widgets::all<CheckBox>(rows().at(0)).at(0));
    EXPECT_FALSE(engine.rules.rules().at(0).enabled);
    // Ticking the box must not count as a click on the row, which would apply the rule.
    EXPECT_THAT(outcomes, IsEmpty());

    User::click(rows().at(0));
    EXPECT_EQ(a.frame, rightHalf);
    choose(0, "Enable");
    User::click(Widgets::all<Switch>(panel()).at(0));
    EXPECT_FALSE(settings.rulesEnabled());
    EXPECT_TRUE(engine.rules.rules().at(0).enabled);

    // Without its app the rule finds no window, and applying it reports that instead of staying
    // silent.
    desktop.quit(desktop.app("Editor"));
    hud.show();
    choose(0, "Apply Now");
    EXPECT_EQ(outcomes.back(), Arranger::Outcome(Arranger::NoWindow{}));
    choose(0, "Delete");
    EXPECT_THAT(rows(), SizeIs(0));
}

/// The panel's own texts; those that come from outside may be as long as they like.
TEST_F(SavedItems, NoTextIsCutShortOnAnyTabInEitherLanguage) {
    // Inside these lambdas, rows is the list of ids to select and hides the fixture's function of
    // that name.
    const auto check = [&](const std::string& name, const std::vector<int>& rows) {
        snapshot("layout-panel-" + name, [&] {
            hud.show();
            // Selecting comes after showing, because opening the panel takes in the windows anew.
            select(rows);
            EXPECT_THAT(Widgets::cutOffTexts(panel()), IsEmpty()) << name;
            EXPECT_EQ(panel()->fittingSize(), panel()->frame().size()) << name;
            return panel();
        });
    };
    const auto checkTabs = [&](const std::string& state, const std::vector<int>& rows) {
        for (const auto tab : allCases<SavedTab>()) {
            model.setSavedTab(tab);
            check(std::string(rawValue(tab)) + state, rows);
        }
    };
    checkTabs("-empty", {0});

    addFavorites();
    engine.workspaces.add(engine.workspaceService.capture("Desk", true));
    engine.groups.ListStore::add({Uuid::random(), "Office", {"org.example.Mail", "org.example.Editor"}});
    engine.rules.add({Uuid::random(), true, "org.example.Editor", "a.txt", PresetCommand::right});
    engine.rules.add({Uuid::random(), false, "org.example.Mail"});
    checkTabs("", {0, 1, 2});

    // Comes last, as the windows are not opened again.
    for (auto* window : {&a, &b, &inbox}) desktop.close(*window);
    check("no-windows", {});
}

} // namespace
} // namespace kestrun
