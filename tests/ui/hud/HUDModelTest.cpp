/*
 * Tests the panel's model directly, without opening the panel: which windows it lists, how
 * selection and order change, and what it passes to its callbacks. Most tests set up fake windows,
 * call reload() so that the model sees them, select rows and then compare frames, outcomes or
 * recorded calls. Rows count from 0 at the front, and by default inbox is row 0. Several expected
 * rectangles follow from a gap of 8 on a usable area 1440 wide that runs from y 25 to 900.
 */
#include "ui/hud/HUDTest.h"
#include "ui/hud/model/HUDPreview.h"

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Preset = PlacementFavorite::Preset;

// The gap is fixed because the expected frames depend on it, and the first reload() fills the list
// that the tests select from.
struct PanelModel : HUDTest {
    PanelModel() {
        model.setGap(8);
        model.reload();
    }
};

TEST_F(PanelModel, ListsThisDisplayFrontFirstWithMinimizedWindowsLast) {
    desktop.screens.addSecondary();
    // Spans x 1300 to 1900, with 140 on the first display and 460 on the second, so it is listed
    // on the second although it begins on the first.
    desktop.addWindow("Player", {1300, 100, 600, 400}, "mostly next door");
    // An application without a name or an identifier, with a window that has no title. The list
    // has to fall back to "(Untitled)" and "App".
    desktop.addWindow(desktop.addApp(std::nullopt, std::nullopt));
    inbox.minimized = true;
    model.reload();

    EXPECT_THAT(titles(),
                ElementsAre("(Untitled)", "Editor — b.txt", "Editor — a.txt", "Mail — Inbox (minimized)"));
    EXPECT_THAT(model.selectedAppNames(), ElementsAre("App"));
    EXPECT_THAT(model.eligible(), SizeIs(3));
    model.setIncludeMinimized(true);
    EXPECT_THAT(model.eligible(), SizeIs(4));

    // The display under the pointer decides which windows a reload lists.
    desktop.screens.mouse = {1500, 200};
    model.reload();
    EXPECT_THAT(titles(), ElementsAre("Player — mostly next door"));
}

TEST_F(PanelModel, ATitleCantTurnTheWordsAfterItRound) {
    inbox.minimized = true;
    // U+202E makes the text after it run from right to left and would also turn "(minimized)"
    // round. It is replaced by a space, hence the two spaces in the expected title.
    inbox.title = "\u202EInbox";
    model.reload();
    EXPECT_THAT(titles(), Contains("Mail —  Inbox (minimized)"));
}

TEST_F(PanelModel, PreselectsTheFocusedWindowUnlessItIsFullScreen) {
    desktop.focus(b);
    // The application names another window as focused than the one just brought forward. Its
    // answer wins, and that window is in row 2.
    desktop.app("Editor").focusedWindow = a.handle.element();
    model.reload();
    EXPECT_THAT(selection(), ElementsAre(2));

    a.fullScreen = true;
    model.reload();
    EXPECT_THAT(selection(), ElementsAre(0));
}

TEST_F(PanelModel, ExtendingTogglesRowsButNeverEmptiesTheSelection) {
    // The clicks build on each other, starting from row 0. Row 7 does not exist and changes
    // nothing, and the last click hits the only selected row, which must stay selected.
    const std::vector<std::pair<int, std::vector<int>>> clicks{{2, {0, 2}}, {1, {0, 1, 2}}, {2, {0, 1}},
                                                               {7, {0, 1}}, {0, {1}},       {1, {1}}};
    for (const auto& [row, expected] : clicks) {
        model.select(row, true);
        EXPECT_EQ(selection(), expected) << row;
    }
    select({0, 2});
    // A step upward from row 0 stays there instead of wrapping round, and it reduces the selection
    // to a single row.
    model.selectWindow(-1);
    EXPECT_THAT(selection(), ElementsAre(0));
}

TEST_F(PanelModel, ReorderingKeepsTheSelectionOnTheSameWindows) {
    std::vector<std::vector<AXWindow>> orders;
    model.onReorder = [&](const auto& windows) { orders.push_back(windows); };
    select({0, 2});
    // Neither a move to the same place nor one from a row that does not exist may be reported, as
    // each report sets off a restacking.
    model.moveWindow(1, 1);
    model.moveWindow(7, 0);
    EXPECT_THAT(orders, IsEmpty());

    // A target past the end means the last row. Inbox goes from 0 to 2 and the other selected
    // window from 2 to 1, and the index still points to inbox.
    model.moveWindow(0, 10);
    EXPECT_THAT(orders, ElementsAre(std::vector<AXWindow>{b, a, inbox}));
    EXPECT_THAT(selection(), ElementsAre(1, 2));
    EXPECT_EQ(model.selectedWindowIndex(), 2);
}

TEST_F(PanelModel, KeysNameActionsInEitherCaseAndByTheirOldNames) {
    std::string ran;
    model.onAction = [&](const HUDAction& action, const auto&, const Screen&) { ran = action.key; };
    // Pairs what is typed with the key of the action that runs, where an empty text means that
    // none does. The old name T counts only as a capital.
    const std::vector<std::pair<std::string, std::string>> keys{{"q", "Q"}, {"4", "W"}, {"2", "A"},
                                                                {"6", "S"}, {"3", "D"}, {"5", "X"},
                                                                {"T", "0"}, {"t", ""},  {"F", ""}};
    for (const auto& [typed, expected] : keys) {
        ran.clear();
        EXPECT_EQ(model.perform(typed), !expected.empty()) << typed;
        EXPECT_EQ(ran, expected) << typed;
    }

    // Known, but there is one display, nothing to undo, and no single window to place.
    select({0, 1});
    // True says that the key is known, not that its action ran.
    for (const auto* key : {"8", "9", "A"}) EXPECT_TRUE(model.perform(key));
    EXPECT_EQ(ran, "");
}

TEST_F(PanelModel, PreviewShowsWhatThePointerRestsOn) {
    using HUDPreview::placeTitle, HUDPreview::rectangles, HUDPreview::showsGridPad;
    inbox.frame = {-100, 0, 600, 400};
    model.reload();
    // The window sticks out by 100 at the left and 25 at the top, so the preview shows just the
    // 500 by 375 that are visible.
    EXPECT_THAT(rectangles(model), ElementsAre(Rect{0, 25, 500, 375}));
    EXPECT_EQ(placeTitle(model), "Place window");

    model.track("L2", true);
    model.track("L1", true);
    // The pointer may enter one button before the other reports that it left. This late leave
    // belongs to L2 and must not clear the preview of L1.
    model.track("L2", false);
    // A third is the width less four gaps, (1440 - 32) / 3 = 469.3, rounded down to 469.
    EXPECT_THAT(rectangles(model), ElementsAre(Rect{8, 33, 469, 859}));
    model.track("L1", false);

    // Columns 2 to 3 of four and both rows make the right half, and the title counts the cells
    // covered.
    model.setHoverSlot(GridSlot{{4, 2}, {2, 0}, {3, 1}});
    EXPECT_THAT(rectangles(model), ElementsAre(rightHalf));
    EXPECT_EQ(placeTitle(model), "Place window (2 × 2)");
    EXPECT_TRUE(showsGridPad(model));

    select({0, 1});
    model.trackArrangement(TileArrangement::column, true);
    // Two rows share the height less three gaps, (875 - 24) / 2 = 425.5, and the second starts at
    // 33 + 425.5 + 8 = 466.5.
    EXPECT_THAT(rectangles(model), ElementsAre(Rect{8, 33, 1424, 425.5}, Rect{8, 466.5, 1424, 425.5}));
    EXPECT_EQ(placeTitle(model), "Arrange 2 windows (Stacked)");
    EXPECT_FALSE(showsGridPad(model));

    select({1});
    model.track("G", true);
    EXPECT_THAT(rectangles(model), ElementsAre(leftHalf, rightHalf));
    // The hover over G was not ended, so the most recent one wins. The favorite below takes over
    // from this one in the same way.
    model.track("0", true);
    EXPECT_THAT(rectangles(model), SizeIs(3));
    EXPECT_EQ(placeTitle(model), "Everything here, tiled");
    EXPECT_FALSE(showsGridPad(model));

    model.trackFavorite(Preset{PresetCommand::left, 0}, true);
    EXPECT_THAT(rectangles(model), ElementsAre(leftHalf));
}

TEST_F(PanelModel, NamesPlacements) {
    // Cells count from 0 in a slot but from 1 in its name. For left and right the number picks the
    // size, so 0 is a half and 1 a third, while top stays a half even with 1.
    const std::vector<std::tuple<HUDModel::Placement, std::string, std::string>> names{
        {GridSlot{{4, 2}, {0, 0}, {1, 1}}, "Grid 4×2, cols 1–2, rows 1–2", "マス目 4×2 の 1〜2 列・1〜2 行"},
        {Preset{PresetCommand::left, 1}, "Left 1/3", "左 1/3"},
        {Preset{PresetCommand::right, 5}, "Right 2/3", "右 2/3"},
        {Preset{PresetCommand::right, 0}, "Right Half", "右半分"},
        {Preset{PresetCommand::top, 1}, "Top Half", "上半分"},
        {TileArrangement::row, "Side by side", "横に並べる"}};
    for (const auto& [placement, en, ja] : names) {
        EXPECT_EQ(HUDModel::defaultName(placement), en);
        // Lasts until the end of this round, so the next name is checked in English again.
        const ScopedLanguage japanese(AppLanguage::japanese);
        EXPECT_EQ(HUDModel::defaultName(placement), ja);
    }
}

TEST_F(PanelModel, FavoriteAppliesOnlyToASelectionThatSuitsIt) {
    const PlacementFavorite third{Uuid::random(), "", Preset{PresetCommand::left, 1}};
    const PlacementFavorite mainTop{Uuid::random(), "", TileArrangement::mainTop};
    // Two windows are too many for a single placement and too few for this arrangement of three,
    // so neither favorite does anything.
    select({0, 1});
    model.apply(third);
    model.apply(mainTop);
    EXPECT_THAT(outcomes, IsEmpty());

    select({0, 1, 2});
    model.apply(mainTop);
    // The first window spans the whole width less a gap on both sides, 1440 - 16.
    EXPECT_EQ(inbox.frame.width, 1424);
    EXPECT_EQ(model.arrangement(), TileArrangement::mainTop);

    select({0});
    model.apply(third);
    EXPECT_EQ(inbox.frame, (Rect{8, 33, 469, 859}));
}

TEST_F(PanelModel, MovingAFavoriteNeverSavesAListWithoutIt) {
    for (const auto* key : {"A", "S", "D"}) {
        model.perform(key);
        model.saveLastPlacement();
    }
    std::vector<std::vector<PlacementFavorite>> saved;
    // Set after the three favorites were saved, so that only the moves are recorded.
    model.onFavoritesChanged = [&](const auto& list) { saved.push_back(list); };
    const auto list = model.favorites();
    // The first favorite cannot go further up, so nothing is saved. The move by 10 stops at the
    // end and saves once, with the complete list.
    model.moveFavorite(list[0].id, -1);
    model.moveFavorite(list[0].id, 10);
    EXPECT_THAT(saved, ElementsAre(std::vector{list[1], list[2], list[0]}));
}

TEST_F(PanelModel, MakesAGroupOfTheSelectedApplications) {
    select({0, 1, 2});
    model.createGroupFromSelection();
    desktop.addWindow("B");
    desktop.addWindow("A");
    model.reload();
    // Now four applications are selected. The name gives the first two in list order and sums up
    // the rest as "+ more".
    select({0, 1, 2, 3});
    model.createGroupFromSelection();

    const auto& groups = engine.groups.groups();
    ASSERT_THAT(groups, SizeIs(2));
    EXPECT_EQ(groups[0].name, "Mail・Editor");
    EXPECT_THAT(groups[0].bundleIDs, ElementsAre("org.example.Mail", "org.example.Editor"));
    EXPECT_EQ(groups[1].name, "A・B + more");
}

TEST_F(PanelModel, TheSelectedAppsTakeInEveryProcessOfEach) {
    // Three processes of one application with a window each. Selecting any one of them has to
    // reach the windows of all three.
    for (int i = 0; i < 3; ++i) desktop.addWindow(desktop.addProcess("Term"), {100, 100, 600, 400});
    model.reload();
    const auto front = model.windows().front().window.pid();

    select({0});
    EXPECT_EQ(model.selectedAppsTarget(), Target::app(front));
    EXPECT_THAT(model.selectedAppWindows(), SizeIs(3));
    select({0, 1, 2});
    EXPECT_EQ(model.selectedAppsTarget(), Target::app(front));
    EXPECT_THAT(model.selectedAppNames(), ElementsAre("Term"));
    // Two rows of the first application and one of Mail give two names but four windows, since the
    // unselected third window of the first counts too.
    select({0, 2, 3});
    EXPECT_THAT(model.selectedAppNames(), ElementsAre("Term", "Mail"));
    EXPECT_THAT(model.selectedAppWindows(), SizeIs(4));
}

TEST_F(PanelModel, MakesARuleOfTheLastPlacement) {
    const GridSlot slot{{4, 2}, {1, 0}, {2, 1}};
    // Without an earlier placement the rule retiles. After R1 it keeps just the command and drops
    // the size, and after a grid slot it keeps the slot itself.
    model.createRuleFromSelection();
    model.perform("R1");
    model.createRuleFromSelection();
    model.place(slot);
    model.createRuleFromSelection();

    std::vector<RuleAction> actions;
    for (const auto& rule : engine.rules.rules()) {
        EXPECT_EQ(rule.app, "org.example.Mail");
        actions.push_back(rule.action);
    }
    EXPECT_EQ(actions, (std::vector<RuleAction>{RuleAction::Retile{}, PresetCommand::right,
                                                RuleAction::Slot{slot, {}}}));
}

TEST_F(PanelModel, RuleMeansASelectedThenAListedThenTheFocusedWindow) {
    const auto windowFor = [&](std::optional<std::string> fragment, const char* app = "org.example.Editor") {
        // The rule is disabled on purpose, as looking up its window must not depend on that.
        return model.windowFor({.enabled = false, .app = app, .titleContains = std::move(fragment)});
    };
    // Only inbox is selected, so the search goes through the listed windows, and the title matches
    // regardless of case.
    EXPECT_EQ(windowFor("A.TXT"), a.handle);
    select({2});
    // Without a title both listed windows of the application would do, and the selected one is
    // preferred although it stands further down.
    EXPECT_EQ(windowFor(std::nullopt), a.handle);
    // A title that matches nothing still yields a window of the application. Only an application
    // without windows gives none.
    EXPECT_EQ(windowFor("no such title"), b.handle);
    EXPECT_EQ(windowFor(std::nullopt, "org.example.Absent"), std::nullopt);
}

} // namespace
} // namespace kestrun
