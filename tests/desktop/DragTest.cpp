#include "core/files/Files.h"
#include "core/text/Concat.h"
#include "desktop/PointerTest.h"

namespace kestrun {
namespace {

struct Drag : PointerTest {
    /// The end of a drag: the modifier is let go only after the button.
    void dropAt(Point point) const {
        Input::glideTo(point);
        desktop.waitForRole("overlay");
        Input::release();
        Input::keyUp("shift");
    }

    void shiftDrag(WindowID dragged, Point to) {
        startDragging(dragged);
        Input::glideTo({800, 500});
        Input::keyDown("shift");
        dropAt(to);
    }

    /// For a test that presses in its own way: a window that has just appeared may not take presses yet.
    void awaitDraggable(WindowID dragged) {
        startDragging(dragged);
        Input::release();
        // The window manager may still be moving the window, and would take the next press as part of that.
        waitUntil("the window manager lets go of the pointer", [this] { return isPointerFree(); });
    }

    /// Away from where `awaitDraggable` pressed, or it would make a double click.
    Point otherTitleSpot() const {
        const Point usual = desktop.titleBar(window);
        return {usual.x + 40, usual.y};
    }

    /// A spot on the window's right resize border, which may be invisible and lie outside the frame.
    Point rightBorder(WindowID resized) const {
        const Rect frame = desktop.frame(resized);
        const std::string name = WindowManagerProcess::name();
        const bool isInvisible = desktop.x().area(resized).maxX() >= frame.maxX() || name == "metacity";
        return {frame.maxX() + (isInvisible ? 3 : -1), frame.midY()};
    }

    void expectLinkedResize(WindowID left, WindowID right) {
        awaitDraggable(left);
        for (const auto& [placed, preset, frame] :
             {std::tuple{right, "right", rightHalf}, std::tuple{left, "left", leftHalf}}) {
            desktop.activate(placed);
            KestrunProcess::kstr({preset});
            ASSERT_EVENTUALLY(desktop.frame(placed), frame);
        }
        const Point border = rightBorder(left);
        Input::moveTo(border);
        // A program that draws its own border moves it some time after the window has been resized.
        waitUntil("the border is under the pointer", [&] { return desktop.isUnderPointer(left); });
        // A program that draws its own border may ignore the first press on it after a click on its title
        // bar, so a press that resizes nothing is let go and made again.
        waitUntil("the window follows the pointer", [&] {
            Input::moveTo(border);
            Input::press();
            catchUp();
            // In single steps, since Kestrun loses interest in a press that moves nothing for long.
            for (int nudge = 1; nudge <= 3; ++nudge) {
                Input::moveTo({border.x + 20 + nudge, border.y});
                if (eventually([&] { return desktop.frame(left) != leftHalf; }, std::chrono::seconds(1)))
                    return true;
            }
            Input::release();
            return false;
        });
        // Neighbours follow only while the mouse moves, and a slow window resizes well behind it.
        waitUntil("the neighbour follows while the button is down", [&] {
            for (const double distance : {180, 200}) Input::glideTo({border.x + distance, border.y});
            return desktop.frame(right).x > rightHalf.x + 50;
        });
        Input::release();
        EXPECT_EVENTUALLY(desktop.frame(right).x - desktop.frame(left).maxX(), 8);
        EXPECT_EQ(desktop.frame(right).maxX(), rightHalf.maxX());

        // Until the resize has been recorded, undo would take back the placement before it.
        waitUntil("the resize is over",
                  [&] { return kestrun->log().find("linked resize") != std::string::npos; });
        Input::glideTo({100, 100});
        KestrunProcess::kstr({"undo"});
        EXPECT_EVENTUALLY(desktop.frame(left), leftHalf);
        EXPECT_EVENTUALLY(desktop.frame(right), rightHalf);
    }
};

TEST_F(Drag, DropsOnAZoneWithTheModifierPressedDuringTheDragAndUndoes) {
    start();
    startDragging(window);
    Input::glideTo({1400, 500});
    EXPECT_FALSE(desktop.shows("overlay"));
    Input::keyDown("shift");
    const WindowID overlay = desktop.waitForRole("overlay");
    EXPECT_NE(desktop.x().inputFocus(), overlay);
    EXPECT_EQ(desktop.activeWindow(), window);

    dropAt({1400, 520});
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
    expectNothingLeftBehind(window);

    KestrunProcess::kstr({"undo"});
    EXPECT_EVENTUALLY(desktop.frame(window).size(), home.size());
    EXPECT_NEAR(desktop.frame(window).x, home.x, 2);
}

TEST_F(Drag, DropsOnAZoneWithTheModifierPressedFirst) {
    settings.zoneLayout = ZoneLayout::quarters;
    start();
    Input::keyDown("shift");
    startDragging(window);
    dropAt({500, 800});
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{8, 544, 948, 528});
}

TEST_F(Drag, DropsOnARangeOfTheFreeGrid) {
    settings.zoneLayout = ZoneLayout::grid;
    settings.gap = 0;
    start();
    startDragging(window);
    Input::glideTo({480, 400});
    Input::keyDown("shift");
    desktop.waitForRole("overlay");
    dropAt({1100, 700});
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{320, 270, 960, 540});
}

TEST_F(Drag, LettingGoOfTheModifierIsAnOrdinaryDrag) {
    start();
    startDragging(window);
    Input::glideTo({800, 400});
    Input::keyDown("shift");
    desktop.waitForRole("overlay");
    Input::keyUp("shift");
    EXPECT_EVENTUALLY(desktop.shows("overlay"), false);
    Input::release();
    Input::glideTo({100, 100});
    EXPECT_NE(KestrunProcess::kstr({"undo"}).status, 0) << "nothing was placed";
}

TEST_F(Drag, DropsAWindowThatDrawsItsOwnTitleBar) {
    const WindowID calculator = desktop.launch({"gnome-calculator"});
    desktop.place(calculator, {900, 100, 800, 700});
    start();
    shiftDrag(calculator, {600, 300});
    EXPECT_EVENTUALLY(desktop.frame(calculator), leftHalf);
}

TEST_F(Drag, DropsAMaximizedWindow) {
    if (const auto name = WindowManagerProcess::name(); name == "openbox" || name == "icewm")
        GTEST_SKIP() << name << " doesn't let a maximised window be dragged";
    desktop.maximize(window);
    start();
    shiftDrag(window, {1400, 500});
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
}

TEST_F(Drag, FollowsThePointerToAnotherMonitor) {
    desktop.setMonitors({{"left", {0, 0, 1000, 1080}}, {"right", {1000, 0, 920, 800}}});
    start();
    startDragging(window);
    Input::glideTo({600, 300});
    Input::keyDown("shift");
    const WindowID overlay = desktop.waitForRole("overlay");
    EXPECT_EQ(desktop.x().area(overlay), (Rect{0, 0, 1000, 1080}));
    Input::glideTo({1200, 300});
    EXPECT_EVENTUALLY(desktop.x().area(overlay), Rect{1000, 0, 920, 800});
    dropAt({1700, 300});
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{1464, 8, 448, 784});
}

TEST_F(Drag, AFastMouseDoesNotUseUpTheProbe) {
    start();
    awaitDraggable(window);
    const Point spot = otherTitleSpot();
    Input::moveTo(spot);
    Input::press();
    catchUp();
    ChildProcess::Arguments tremble{"xdotool"};
    for (int i = 0; i < 200; ++i)
        tremble.insert(tremble.end(), {"mousemove", concat(int(spot.x) + i % 2), concat(int(spot.y))});
    ChildProcess::check(tremble);
    Input::glideTo({800, 500});
    Input::keyDown("shift");
    dropAt({1400, 500});
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
}

TEST_F(Drag, WorksWithSwappedButtons) {
    start();
    awaitDraggable(window);
    ChildProcess::check({"xmodmap", "-e", "pointer = 3 2 1"});
    Input::moveTo(otherTitleSpot());
    Input::press(Input::Button::right);
    catchUp();
    Input::glideTo({1400, 500});
    Input::keyDown("shift");
    desktop.waitForRole("overlay");
    Input::release(Input::Button::right);
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
}

TEST_F(Drag, NeighboursFollowAResizeAndOneUndoRestoresBoth) {
    const WindowID neighbour = desktop.launch({"xlogo"});
    start();
    expectLinkedResize(window, neighbour);
}

TEST_F(Drag, NeighboursFollowAResizeByAnInvisibleBorder) {
    if (!desktop.hasCompositor()) GTEST_SKIP() << "windows have invisible borders only with a compositor";
    const WindowID calculator = desktop.launch({"gnome-calculator"});
    start();
    expectLinkedResize(calculator, window);
}

TEST_F(Drag, MovingTheMouseWithNoButtonDownWakesNothing) {
    start();
    shiftDrag(window, {1400, 500});
    ASSERT_EVENTUALLY(desktop.frame(window), rightHalf);

    const auto timesWoken = [this] {
        const std::string status = Files::read(concat("/proc/", kestrun->process().pid(), "/status")).value();
        return status.substr(status.find("voluntary_ctxt_switches"));
    };
    // The first glides may coincide with the last of the drop's own timers.
    EXPECT_TRUE(eventually([&] {
        const std::string before = timesWoken();
        for (const Point point : {Point{100, 100}, Point{1500, 800}}) Input::glideTo(point);
        return timesWoken() == before;
    }));
}

} // namespace
} // namespace kestrun
