/*
 * Plays presses, drags, releases and modifier keys into a fake desktop and checks what a window
 * drag shows, where the drop puts the window and how a linked resize carries the window beside it.
 * A test sets the window's frame and sends the pointer event separately, so the pointer can move
 * while the window stays put or changes its size. Placing after a release waits for the time that
 * desktop.advance() lets pass. The linked resizing tests reuse the same fixture with two windows
 * placed side by side.
 */
#include "ui/drag/DragController.h"

#include "core/shortcuts/KeyCode.h"
#include "support/ui/UITest.h"
#include "ui/drag/ShownOverlay.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr Rect home{100, 100, 600, 400};
// Half of the primary screen with gaps of 8: the right half starts at 8 + 708 + 8 = 724, and 724 +
// 708 + 8 = 1440 is the screen's width.
constexpr Rect leftHalf{8, 33, 708, 859};
constexpr Rect rightHalf{724, 33, 708, 859};

struct Dragging : UITest {
    Dragging() { controller.start(); }

    void pressTitleBar() { input.mouseDown({window.frame.x + 50, window.frame.y + 10}); }

    /// As the window manager does it: the window goes with the pointer.
    void moveTo(Point to) {
        // Measured from where the pointer was before dragTo(), so the frame has its new place when
        // the drag event arrives.
        window.frame = window.frame.offsetBy(to.x - desktop.screens.mouse.x, to.y - desktop.screens.mouse.y);
        input.dragTo(to);
    }

    // The modifiers go down after the first move. Pass no keys when the test holds them from
    // before the press.
    void dragWith(std::initializer_list<std::int64_t> keys, Point to) {
        pressTitleBar();
        moveTo(to);
        for (const auto key : keys) input.modifierDown(key);
    }

    void drop() {
        input.mouseUp();
        desktop.advance(0.5);
    }

    /// A point of the open drag palette, on the desktop.
    static Point inPalette(double x, double y) {
        return shownOverlay().session.value().paletteFrame.offsetBy(x, y).origin();
    }

    FakeInput& input = desktop.input;
    FakeWindow& window = desktop.addWindow("Editor", home);
    DragController controller{ui, input, arranger, settings};
};

// x = 1000 lies in the right half, and (300, 5) lies above both zones, nearest to the left one.
// The undo goes back to where the drag began, not to where the pointer had carried the window
// before the drop.
TEST_F(Dragging, DropsOnTheZoneUnderThePointerAndUndoReturnsToTheStart) {
    dragWith({KeyCode::shift}, {1000, 300});
    EXPECT_THAT(shownOverlay().zones, ElementsAre(leftHalf, rightHalf));
    EXPECT_EQ(shownOverlay().previewRect, rightHalf);
    EXPECT_EQ(shownOverlay().label(), "Release to place    ⇧⌥ More");

    moveTo({300, 5});
    EXPECT_EQ(shownOverlay().previewRect, leftHalf) << "a pointer on a panel picks the nearest zone";
    drop();
    EXPECT_FALSE(showsOverlay());
    EXPECT_EQ(window.frame, leftHalf);

    arranger.undo();
    EXPECT_EQ(window.frame, home);
}

TEST_F(Dragging, LettingGoOfTheModifierLeavesTheWindowWhereItIsDropped) {
    dragWith({KeyCode::shift}, {1000, 300});
    input.modifierUp(KeyCode::shift);
    EXPECT_FALSE(showsOverlay());
    drop();
    EXPECT_EQ(window.writes, 0);
}

TEST_F(Dragging, TheSettingsChooseWhatTheKeysShow) {
    enum class Shown { nothing, zones, palette };
    struct Case {
        bool enabled;
        DragModifier modifier;
        ZoneLayout layout;
        std::vector<std::int64_t> keys;
        Shown expected;
    };
    using KeyCode::option, KeyCode::shift;
    const std::vector<Case> cases{
        {true, DragModifier::shift, ZoneLayout::thirds, {option}, Shown::nothing},
        {true, DragModifier::option, ZoneLayout::thirds, {shift}, Shown::nothing},
        {true, DragModifier::option, ZoneLayout::thirds, {option}, Shown::zones},
        {true, DragModifier::option, ZoneLayout::grid, {option, shift}, Shown::palette},
        {true, DragModifier::shift, ZoneLayout::palette, {shift}, Shown::palette},
        {false, DragModifier::shift, ZoneLayout::thirds, {shift}, Shown::nothing},
    };
    for (const Case& c : cases) {
        settings.setDragEnabled(c.enabled);
        settings.setDragModifier(c.modifier);
        settings.setZoneLayout(c.layout);
        window.frame = home;
        for (const auto key : c.keys) input.modifierDown(key);
        EXPECT_FALSE(showsOverlay());
        dragWith({}, {500, 500});
        Shown shown = Shown::nothing;
        if (showsOverlay()) shown = shownOverlay().session ? Shown::palette : Shown::zones;
        EXPECT_EQ(shown, c.expected) << &c - cases.data();
        // Released before the drop, so that a zone drag ends without placing. An open palette
        // outlives its modifiers and closes with the drop.
        for (const auto key : c.keys) input.modifierUp(key);
        drop();
    }
}

TEST_F(Dragging, OnlyAMoveOfMoreThanAPointCounts) {
    // One point each way is too little, 1.5 points down is enough. In the last case x falls by 20
    // while the width grows by 20, so the right edge stays at 700: a resize, not a move.
    const std::pair<Rect, bool> cases[] = {
        {{101, 101, 600, 400}, false},
        {{100, 101.5, 600, 400}, true},
        {{80, 100, 620, 400}, false},
    };
    input.modifierDown(KeyCode::shift);
    for (const auto& [frame, counts] : cases) {
        window.frame = home;
        pressTitleBar();
        window.frame = frame;
        input.dragTo({160, 110});
        EXPECT_EQ(showsOverlay(), counts) << testing::PrintToString(frame);
        input.mouseUp();
    }
}

TEST_F(Dragging, AMaximizedWindowThatShrinksAsItIsDraggedAwayIsMoving) {
    window.frame = FakeScreens::primary().visibleFrame;
    input.mouseDown({700, 30});
    // All four edges move, unlike in a resize by an edge or corner. The pointer at x = 700 is
    // still in the left half, which ends at 716.
    window.frame = {400, 60, 600, 400};
    input.dragTo({700, 70});
    input.modifierDown(KeyCode::shift);
    drop();
    EXPECT_EQ(window.frame, leftHalf);
}

TEST_F(Dragging, StopsAskingAboutAWindowThatStaysPut) {
    input.modifierDown(KeyCode::shift);
    // After 39 events without movement the controller still reacts to a move; after 40 it ignores
    // the move and no longer reads the window.
    for (const int idleEvents : {39, 40}) {
        pressTitleBar();
        for (int i = 0; i < idleEvents; ++i) input.dragTo(desktop.screens.mouse);
        const int reads = desktop.reads;
        moveTo({desktop.screens.mouse.x + 20, 200});
        EXPECT_EQ(showsOverlay(), idleEvents == 39);
        EXPECT_EQ(desktop.reads > reads, idleEvents == 39);
        input.mouseUp();
    }
}

TEST_F(Dragging, ANewPressAbandonsADropThatHasNotBegun) {
    dragWith({KeyCode::shift}, {1000, 300});
    input.mouseUp();
    desktop.advance(0.05);
    input.mouseDown({10, 800});
    desktop.advance(1);
    EXPECT_EQ(window.writes, 0);
}

TEST_F(Dragging, TellsForThreeSecondsOfAWindowThatDoesNotFit) {
    window.minimumSize = {1000, 0};
    dragWith({KeyCode::shift}, {300, 300});
    drop();
    // With the 0.5 seconds in drop() this is 3.3 seconds after the release, and the next step
    // makes it 3.4. The toast's three seconds thus begin 0.3 to 0.4 seconds after the release.
    desktop.advance(2.8);
    ASSERT_NE(Widgets::window("toast"), nullptr);
    EXPECT_THAT(Widgets::texts(Widgets::window("toast")),
                Contains("Could not resize (requested 708×859, actual 1000×859 pt)"));
    desktop.advance(0.1);
    EXPECT_EQ(Widgets::window("toast"), nullptr);
}

TEST_F(Dragging, TheFreeGridSpansFromWhereTheModifierWentDown) {
    settings.setZoneLayout(ZoneLayout::grid);
    settings.setGap(0);
    desktop.screens.addSecondary();
    dragWith({KeyCode::shift}, {300, 300});
    moveTo({800, 500});
    EXPECT_EQ(shownOverlay().zones.size(), 24U);
    EXPECT_EQ(shownOverlay().label(), "3 × 2    Release to place");

    input.modifierUp(KeyCode::shift);
    input.modifierDown(KeyCode::shift);
    EXPECT_EQ(shownOverlay().caption, "1 × 1");

    moveTo({1440 + 1000, 900});
    EXPECT_EQ(shownOverlay().caption, "1 × 1") << "another screen starts a new range";
    // The 24 zones are 6 columns by 4 rows, here 320×270 each. The range began at (1000, 900)
    // within this screen, column 3 and row 3 counted from 0, and now reaches column 1 and row 2: x
    // from 320 to 1280, y from 540 to 1080.
    moveTo({1440 + 400, 600});
    drop();
    EXPECT_EQ(window.frame, (Rect{1440 + 320, 540, 960, 540}));
}

TEST_F(Dragging, ThePaletteStaysOpenAndIsHandedOverWithoutPlacing) {
    std::vector<Rect> handedOver;
    controller.onPaletteReleased = [&](const AXWindow& dragged, const Screen& screen, const Rect& frame) {
        EXPECT_EQ(dragged, window.handle);
        EXPECT_EQ(screen, FakeScreens::primary());
        EXPECT_FALSE(showsOverlay());
        handedOver.push_back(frame);
    };
    dragWith({KeyCode::shift, KeyCode::option}, {700, 500});
    input.modifierUp(KeyCode::shift);
    input.modifierUp(KeyCode::option);
    EXPECT_EQ(shownOverlay().previewRect, std::nullopt);

    moveTo(inPalette(256, 128));
    EXPECT_EQ(shownOverlay().previewRect, (Rect{420, 263, 600, 400})) << "the centre keeps the size";
    drop();
    // The palette opened centred over the pointer at (700, 500) and 24 above it: 700 − 524 / 2 =
    // 438 and 500 − 24 − 192 = 284.
    EXPECT_THAT(handedOver, ElementsAre(Rect{438, 284, 524, 192}));
    EXPECT_EQ(window.writes, 0);
}

TEST_F(Dragging, EachPressOfControlLocksOrUnlocksThePalettesRange) {
    const auto choice = [] { return shownOverlay().session.value().selection().value().label(); };
    dragWith({KeyCode::shift, KeyCode::option}, {700, 500});
    moveTo(inPalette(320, 45));
    // Pins the range to the cell under the pointer. Letting go of the key keeps it, and the next
    // press frees it, leaving the one cell under the pointer.
    input.modifierDown(KeyCode::control);
    moveTo(inPalette(350, 45));
    moveTo(inPalette(390, 75));
    EXPECT_EQ(choice(), "3 × 2 cells");
    input.modifierUp(KeyCode::control);
    EXPECT_EQ(choice(), "3 × 2 cells");
    input.modifierDown(KeyCode::control);
    EXPECT_EQ(choice(), "1 × 1 cells");
}

TEST_F(Dragging, ThePaletteFollowsThePointerToAnotherScreen) {
    desktop.screens.addSecondary();
    dragWith({KeyCode::shift, KeyCode::option}, {700, 500});
    moveTo({1500, 100});
    EXPECT_EQ(overlayView().frame(), FakeScreens::secondary().visibleFrame);
    // There is no room above the pointer, so the palette goes 24 below it, 100 + 24 = 124, and
    // stays 12 inside the screen's left edge, 1440 + 12 = 1452.
    EXPECT_EQ(inPalette(0, 0), (Point{1452, 124}));
}

struct LinkedResizing : Dragging {
    LinkedResizing() { arranger.applyFrames({{window, leftHalf}, {neighbour, rightHalf}}); }

    void resizeTo(double width) {
        window.frame.width = width;
        input.dragTo({window.frame.maxX() - 1, 400});
    }

    FakeWindow& neighbour = desktop.addWindow("Browser");
};

TEST_F(LinkedResizing, TheNeighbourFollowsThirtyTimesASecondAndOneUndoRestoresBoth) {
    settings.setDragEnabled(false);
    input.mouseDown({715, 400});
    resizeTo(808);
    EXPECT_EQ(neighbour.frame.x, 824);
    desktop.advance(0.03);
    // Only 0.03 seconds have passed, less than a thirtieth, so the neighbour waits at 8 + 808 + 8
    // = 824. At 0.04 it catches up with the newest width: 8 + 868 + 8 = 884.
    resizeTo(858);
    EXPECT_EQ(neighbour.frame.x, 824);
    desktop.advance(0.01);
    resizeTo(868);
    EXPECT_EQ(neighbour.frame.x, 884);

    input.mouseUp();
    // The window still grows after the release, and the last pass has to pick that up: the
    // neighbour moves to 924 and keeps its right edge at 1432, which leaves 508.
    window.frame.width = 908;
    desktop.advance(0.06);
    EXPECT_EQ(neighbour.frame, (Rect{924, 33, 508, 859}));
    EXPECT_THAT(log.lines(), Contains("Drag: linked resize finished with 2 windows"));

    EXPECT_EQ(arranger.undo(), Arranger::Outcome(Arranger::Undone{2}));
    EXPECT_EQ(window.frame, leftHalf);
    EXPECT_EQ(neighbour.frame, rightHalf);
}

TEST_F(LinkedResizing, MaximizingByADoubleClickLeavesTheNeighbourAlone) {
    input.mouseDown({300, 40});
    window.frame = FakeScreens::primary().visibleFrame;
    input.dragTo({301, 40});
    drop();
    EXPECT_EQ(neighbour.frame, rightHalf);
}

TEST_F(LinkedResizing, AResizeNeverBecomesADrag) {
    for (const bool linked : {true, false}) {
        settings.setLinkedResize(linked);
        arranger.applyFrames({{window, leftHalf}, {neighbour, rightHalf}});
        input.mouseDown({715, 400});
        resizeTo(808);
        EXPECT_EQ(neighbour.frame != rightHalf, linked);
        // The window has its old size again and only its place differs, which would count as a
        // move in a new press. This press already began as a resize.
        window.frame = leftHalf.offsetBy(30, 0);
        input.modifierDown(KeyCode::shift);
        input.dragTo({800, 400});
        EXPECT_FALSE(showsOverlay()) << linked;
        input.modifierUp(KeyCode::shift);
        drop();
    }
}

} // namespace
} // namespace kestrun
