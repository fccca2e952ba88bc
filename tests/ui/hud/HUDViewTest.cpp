/*
 * Drives the open panel with simulated mouse and keyboard input and checks what reaches the
 * windows, the selection and the settings. The window list decides the selection, and the
 * selection decides which controls the panel offers: the grid pad for one window, arrangements for
 * several, disabled controls for none. Widgets are looked up anew on each use, because a changed
 * selection can replace them.
 */
#include "ui/hud/HUDTest.h"
#include "ui/hud/views/WindowList.h"
#include "ui/hud/views/place/GridPad.h"
#include "ui/hud/views/tile/TileCard.h"
#include "ui/kit/controls/Stepper.h"

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct PanelView : HUDTest {
    PanelView() { hud.show(); }

    static WindowList* list() { return Widgets::all<WindowList>(panel()).at(0); }
    static GridPad* pad() { return Widgets::all<GridPad>(panel()).at(0); }
    static QPoint row(int index) { return list()->rowRect(index).center(); }
    // Moves a row by a vertical distance in the viewport's coordinates; negative values go up,
    // towards the front.
    static void dragRow(int index, int by) {
        User::drag(list()->viewport(), row(index), row(index) + QPoint(0, by));
    }
};

TEST_F(PanelView, RowsSelectExtendAndRaise) {
    User::click(list()->viewport(), {}, row(1));
    User::click(list()->viewport(), Qt::ControlModifier, row(2));
    // There are only rows 0 to 2, so this click falls on the empty space below them and must not
    // clear the selection.
    User::click(list()->viewport(), {}, row(5));
    EXPECT_THAT(selection(), ElementsAre(1, 2));

    User::doubleClick(list()->viewport(), row(2));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(desktop.stacking().front(), a.handle);
}

TEST_F(PanelView, DraggedRowLandsAtTheNearestPlace) {
    // The cases build on each other. From Inbox, b, a, moving a up by 13 changes nothing, 40 puts
    // it second, another 14 puts it first, and 150 down, far past the end, makes it last again.
    const std::vector<std::tuple<int, int, std::vector<AXWindow>>> drags{
        {2, -13, {inbox, b, a}}, {2, -40, {inbox, a, b}}, {1, -14, {a, inbox, b}}, {0, 150, {inbox, b, a}}};
    for (const auto& [index, by, order] : drags) {
        // Taken before the drag, since afterwards the index may name another window.
        const auto dragged = model.windows()[index].window;
        dragRow(index, by);
        EXPECT_EQ(windowsOf(model.windows()), order) << by;
        EXPECT_THAT(windowsOf(model.selected()), ElementsAre(dragged));
    }
}

// The dragged row is b's, and b closes while the button is still down. The release must not move
// whichever window has taken over its index.
TEST_F(PanelView, DragStaysWithItsWindowWhenTheListIsReloaded) {
    User::press(list()->viewport(), row(1));
    User::moveTo(list()->viewport(), row(2));
    desktop.close(b);
    model.reloadWindows();
    User::release(list()->viewport(), row(2));
    EXPECT_EQ(windowsOf(model.windows()), (std::vector<AXWindow>{inbox, a}));
}

TEST_F(PanelView, ListScrollsJustFarEnoughToShowTheSelection) {
    // With the three from the fixture this makes 23 rows, more than the viewport shows.
    for (int i = 0; i < 20; ++i) desktop.addWindow("Terminal");
    select({15});
    EXPECT_EQ(list()->rowRect(15).bottom(), list()->viewport()->rect().bottom());
    select({3});
    EXPECT_EQ(list()->rowRect(3).top(), 0);
    // Row 3 is now at the top, so a point 40 down lies in row 4. A click that ignored the scroll
    // offset would select a row near the start.
    User::click(list()->viewport(), {}, QPoint(20, 40));
    EXPECT_THAT(selection(), ElementsAre(4));
}

TEST_F(PanelView, GridPadPlacesInACellOrADraggedRange) {
    ASSERT_EQ(pad()->size(), QSize(370, 170));
    // The pad's centre is where four cells meet, and the lower right one wins. With 4 columns and
    // 2 rows a cell is (1424 - 3 × 8) / 4 = 350 wide, so the third column starts at 8 + 2 × 358 =
    // 724.
    User::click(pad(), {}, QPoint(185, 85));
    EXPECT_EQ(inbox.frame, (Rect{724, 467, 350, 426}));

    // The drag ends outside the pad and counts as ending in the first cell. Two columns by two
    // rows give the left half: 350 + 8 + 350 = 708.
    User::drag(pad(), {184, 160}, {-60, -40});
    EXPECT_EQ(inbox.frame, leftHalf);

    User::moveTo(pad(), QPoint(10, 10));
    EXPECT_THAT(texts(), Contains("Place window (1 × 1)"));
    User::leave(pad());
    EXPECT_THAT(texts(), Contains("Place window"));
}

TEST_F(PanelView, SteppersChangeTheSavedGridWithinItsLimits) {
    const auto steppers = Widgets::all<Stepper>(panel());
    // A click high on a stepper raises its value and a low one lowers it. Six are more than it
    // takes from 4 columns and 2 rows to the limits of 8 and 1, so the surplus clicks must do
    // nothing.
    for (int i = 0; i < 6; ++i) {
        User::click(steppers.at(0), {}, QPoint(10, 4));
        User::click(steppers.at(1), {}, QPoint(10, 22));
    }
    EXPECT_EQ(settings.panelGrid(), GridSize(8, 1));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Columns 8", "Rows 1"}));
}

TEST_F(PanelView, SeveralWindowsGetArrangementsInsteadOfTheGrid) {
    // Measured with one window selected, to show that exchanging the controls does not resize the
    // panel.
    const Size size = panel()->fittingSize();
    select({0, 1});
    EXPECT_THAT(Widgets::all<GridPad>(panel()), IsEmpty());
    EXPECT_THAT(Widgets::all<Stepper>(panel()), IsEmpty());
    // The lookup throws when no widget has the tip, so this says the arrangement is not offered
    // for two windows.
    EXPECT_THROW(tip("Large on top"), std::runtime_error);
    EXPECT_FALSE(text("Left 1/3")->isEnabled());
    EXPECT_THAT(texts(), Contains("Mail, Editor"));
    EXPECT_EQ(panel()->fittingSize(), size);

    User::click(tip("Stacked"));
    EXPECT_EQ(inbox.frame.width, 1424);
    EXPECT_GT(b.frame.y, inbox.frame.maxY());
    User::click(text("Undo  9"));
    EXPECT_EQ(inbox.frame.width, 600);
    EXPECT_FALSE(text("Undo  9")->isEnabled());
}

TEST_F(PanelView, HoveringTouchesNoWindowAndEndsWithThePanel) {
    model.setFavorites({{Uuid::random(), "Wide", GridSlot{{4, 2}, {0, 0}, {2, 1}}}});
    // Opening the panel has already read the windows, so the counters start again here and count
    // only what hovering and painting cause.
    desktop.reads = desktop.writes = 0;
    for (auto* widget : Widgets::all(panel())) {
        User::moveTo(widget);
        panel()->repaint();
    }
    EXPECT_EQ(desktop.reads + desktop.writes, 0);

    // The first two fill hover and the saved one fills hoverFavorite, or the other way round as
    // the model decides; hiding must empty both, or a preview would outlive the panel.
    for (const auto* control : {"Everything here", "Left 2/3", "Wide"}) {
        User::moveTo(text(control));
        EXPECT_TRUE(model.hover() || model.hoverFavorite()) << control;
        hud.hide();
        EXPECT_FALSE(model.hover() || model.hoverFavorite()) << control;
        hud.show();
    }
}

TEST_F(PanelView, EmptyListDisablesWhatNeedsAWindow) {
    for (auto* window : {&a, &b, &inbox}) desktop.close(*window);
    // Showing the panel again makes it take in that the windows are gone.
    hud.show();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"No windows on this display", "Select in the list", "0"}));
    for (auto* card : Widgets::all<TileCard>(panel())) EXPECT_FALSE(card->isEnabled());
    User::click(pad());
    // Neither the pad nor Return may even report an outcome when there is nothing to place.
    User::key(panel(), Qt::Key_Return);
    EXPECT_THAT(outcomes, IsEmpty());

    User::click(tip("Settings"));
    EXPECT_THAT(requests, ElementsAre("settings"));
    User::click(tip("Close"));
    EXPECT_EQ(panel(), nullptr);
}

} // namespace
} // namespace kestrun
