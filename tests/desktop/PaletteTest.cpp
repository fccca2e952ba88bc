/*
 * Drives the palette and the range selector with real key and mouse input and checks where the
 * window in front ends up. Both fixtures build on PointerTest, which puts one window at home; a
 * test may still change settings until it calls start(). After that it opens a tool by its
 * shortcut, waits until the tool holds the input, and acts. expectNothingLeftBehind then checks
 * that the tool's windows are gone and that keyboard and pointer are free again.
 */
#include "desktop/PointerTest.h"

#include <csignal>

namespace kestrun {
namespace {

// Both tiles are given relative to the palette's corner; at() turns them into places on the
// screen.
constexpr Point leftHalfTile{40, 52};
constexpr Point rightHalfTile{94, 52};

struct Palette : PointerTest {
    void open() {
        // The palette opens centred on the pointer: 1200 - 720 / 2 = 840 and 800 - 192 / 2 = 704,
        // the corner that the first test expects.
        Input::moveTo({1200, 800});
        Input::key("ctrl+alt+p");
        waitForPalette();
    }

    void waitForPalette() {
        palette = desktop.waitForRole("mini-palette");
        // Being shown isn't enough: a key sent before the palette has the focus would go to
        // another window.
        waitUntil("the palette has the keyboard", [this] { return desktop.x().inputFocus() == palette; });
    }

    // Looks the palette up anew on each call, so the result still holds after it has moved. With
    // its corner at (840, 704), the right half's tile at (94, 52) is at (934, 756) on the screen.
    // Needs waitForPalette() to have run.
    Point at(Point inPalette) const {
        return desktop.x().area(palette).offsetBy(inPalette.x, inPalette.y).origin();
    }

    WindowID palette = XCB_NONE;
};

TEST_F(Palette, PlacesByATileAndByARangeOfCells) {
    start();
    open();
    EXPECT_EQ(desktop.x().area(palette), (Rect{840, 704, 720, 192}));
    // Hovering comes first, to see the preview appear before the click places the window.
    Input::glideTo(at(rightHalfTile));
    desktop.waitForRole("overlay");
    Input::click(at(rightHalfTile));
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
    expectNothingLeftBehind(window);

    open();
    // A press in one cell and a release in another choose the block between them, here the left
    // half.
    Input::drag(at({320, 45}), at({390, 135}));
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);
}

TEST_F(Palette, ClosesByEscapeByItsShortcutAndByAClickElsewhere) {
    start();
    const std::function<void()> ways[] = {
        [] { Input::key("Escape"); },
        [] { Input::key("ctrl+alt+p"); },
        [] { Input::click(home.center()); },
    };
    for (const auto& close : ways) {
        // The distance from the start of the array is the index, so a failure names the way as 0,
        // 1 or 2.
        SCOPED_TRACE(&close - ways);
        open();
        close();
        expectNothingLeftBehind(window);
    }
    EXPECT_EQ(desktop.frame(window), home);
}

TEST_F(Palette, ThePreviewLetsAClickThrough) {
    const WindowID other = desktop.launch({"xlogo"});
    desktop.place(other, {800, 100, 400, 300});
    // The other window must not be active yet, or the click further down would prove nothing.
    desktop.activate(window);
    start();
    open();
    Input::glideTo(at(rightHalfTile));
    const WindowID overlay = desktop.waitForRole("overlay");

    // With Kestrun stopped the preview stays up, and the click goes to where its outline crosses the window.
    kestrun->process().signal(SIGSTOP);
    // The point (965, 250) is just inside the preview's left edge and also inside the other
    // window, which spans 800 to 1200 and 100 to 400. The palette lies below it.
    Input::click({rightHalf.x + 1, 250});
    EXPECT_EVENTUALLY(desktop.activeWindow(), other);
    // The preview is still up, so the click went through it and didn't merely arrive after it had
    // gone.
    EXPECT_TRUE(desktop.x().isViewable(overlay));
    // A stopped process can't take its windows down, so it has to run again before the last check.
    kestrun->process().signal(SIGCONT);
    expectNothingLeftBehind(other);
}

TEST_F(Palette, CastsAShadowOverAWhiteWindowOnlyWithACompositor) {
    const WindowID white = desktop.launch({"xlogo", "-fg", "white", "-bg", "white"});
    // The white area spans 700 to 1800 and 600 to 1000. The palette covers 840 to 1560 and 704 to
    // 896, which leaves white on every side.
    desktop.place(white, {700, 600, 1100, 400});
    desktop.activate(window);
    start();
    // The toast would lie in the way of the shadow.
    kestrun->waitOutTrayNotice();
    open();
    const Rect card = desktop.x().area(palette);
    // With that palette the points are (1200, 902) and (1563, 800), close to its edges, and (1200,
    // 956), out of the shadow's reach but still on white.
    const Point below{card.midX(), card.maxY() + 6};
    const Point right{card.maxX() + 3, card.midY()};
    const Point beyond{card.midX(), card.maxY() + 60};
    // Until it has been drawn, the screen shows white there too.
    if (desktop.hasCompositor()) {
        waitUntil("the shadow shows", [&] { return desktop.x().pixel(below) != desktop.x().pixel(beyond); });
        for (const Point point : {below, right}) {
            // The lowest byte is one colour channel. Below 0xf4 it is visibly darker than white,
            // and above 0x90 it is a soft shadow and not a black border.
            const std::uint32_t shade = desktop.x().pixel(point) & 0xff;
            EXPECT_LT(shade, 0xf4) << point.x << "," << point.y;
            EXPECT_GT(shade, 0x90) << point.x << "," << point.y;
        }
    } else {
        // Nor does the preview's overlay turn anything black.
        Input::glideTo(at(rightHalfTile));
        desktop.waitForRole("overlay");
        for (const Point point : {below, right}) EXPECT_EQ(desktop.x().pixel(point), 0xffffffu);
    }
    EXPECT_EQ(desktop.x().pixel(beyond), 0xffffffu);
}

TEST_F(Palette, MovesByItsMarginAndKeepsItsGrid) {
    start();
    open();
    // A shift of -500 and -100 takes the corner from (840, 704) to (340, 604).
    Input::drag(at({150, 8}), at({-350, -92}));
    EXPECT_EVENTUALLY(desktop.x().area(palette), Rect{340, 604, 720, 192});
    // The wait above matters here: at() reads the palette's present place, so it must have
    // finished moving.
    Input::click(at({464, 20}));
    EXPECT_EVENTUALLY(kestrun->storedSettings().dragGrid, GridSize(6, 3));
    Input::click(at(leftHalfTile));
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);
}

TEST_F(Palette, TakesOverFromTheDragPaletteInItsPlace) {
    start();
    startDragging(window);
    Input::glideTo({900, 600});
    Input::keyDown("shift+alt");
    desktop.waitForRole("overlay");
    // The keys are let go before the button, so the drag ends without a tile being chosen.
    Input::keyUp("shift+alt");
    Input::release();
    waitForPalette();
    // Centred on the pointer at (900, 600), the palette would have its corner at (540, 504). This
    // other place is the one it takes over.
    EXPECT_EQ(desktop.x().area(palette), (Rect{638, 384, 720, 192}));
    // The drag has moved the window, so just its size can be compared.
    EXPECT_EQ(desktop.frame(window).size(), home.size());

    Input::click(at(leftHalfTile));
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);
    expectNothingLeftBehind(window);
}

struct RangeTiling : PointerTest {
    void begin() {
        Input::key("ctrl+alt+r");
        const WindowID selector = desktop.waitForRole("range-selector");
        // The selector has to hold the pointer too, or the press that starts a drag would go to
        // the window beneath.
        waitUntil("the selector has the keyboard and the pointer",
                  [&] { return desktop.x().inputFocus() == selector && !isPointerFree(); });
    }
};

TEST_F(RangeTiling, TilesTheFrontApplicationIntoTheDrawnRange) {
    const TestWindow dock(desktop.x(), TestWindow::topDock({0, 0, 1920, 30}));
    // Another program: a second xlogo would be one more window of the application in front.
    const WindowID other = desktop.launch({"xterm"});
    desktop.place(other, {1200, 500, 400, 400});
    desktop.activate(window);
    settings.gap = 0;
    start();
    begin();
    // From inside another program's window, which must not get the press, to over the dock.
    Input::drag({1400, 700}, {600, 10});
    // The drag spans 600 to 1400 and 10 to 700. The dock takes the top 30 pixels, which leaves a
    // height of 700 - 30 = 670, and without a gap nothing else is taken off.
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{600, 30, 800, 670});
    expectNothingLeftBehind(window);
}

TEST_F(RangeTiling, TakesOverFromTheMiniPalette) {
    start();
    Input::key("ctrl+alt+p");
    const WindowID palette = desktop.waitForRole("mini-palette");
    waitUntil("the palette has the keyboard", [&] { return desktop.x().inputFocus() == palette; });
    begin();
    Input::drag({200, 100}, {1000, 700});
    // The drawn range is 800 by 600 from (200, 100). The gap of 8 comes off each side, giving
    // (208, 108) and 784 by 584.
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{208, 108, 784, 584});
    expectNothingLeftBehind(window);
}

TEST_F(RangeTiling, EscapeAndAMereClickGiveUp) {
    start();
    begin();
    Input::key("Escape");
    expectNothingLeftBehind(window);

    begin();
    // Press and release in one place draw no range, so the window stays as it is.
    Input::click({1000, 800});
    expectNothingLeftBehind(window);

    begin();
    Input::press();
    Input::glideTo({300, 300});
    Input::key("Escape");
    // The button is still down here. The selector has to go on Escape alone, and the release that
    // follows must not tile anything.
    EXPECT_EVENTUALLY(desktop.shows("range-selector"), false);
    Input::release();
    expectNothingLeftBehind(window);
    EXPECT_EQ(desktop.frame(window), home);
}

} // namespace
} // namespace kestrun
