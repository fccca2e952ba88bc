/*
 * Places windows of real programs and of the test itself, then compares the outcome reported, the
 * frame on screen and the minimum size learnt for the program. A window that refuses a size should
 * teach its minimum, while one that is merely slow, or resizes in steps, should teach nothing. To
 * tell these apart, some tests stop a program or the window manager and let it go on later. The
 * last fixture runs at scale two, where platform points and screen pixels differ.
 */
#include "core/geometry/ScreenGeometry.h"
#include "platform/linux/x11/XcbPointer.h"
#include "x11/X11Test.h"

#include <csignal>
#include <cstring>

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::VariantWith;

// On a screen of 1920 by 1080 this keeps 8 to the outer edges, as 8 + 1064 + 8 = 1080, and ends at
// 956, 4 short of the middle.
constexpr Rect leftHalf{8, 8, 948, 1064};
// Smaller than leftHalf both ways and apart from it, as 1000 lies beyond 956, so a window that
// failed to move or shrink is noticed.
constexpr Rect lowerRight{1000, 300, 800, 700};

struct Placement : X11Test {
    // An empty Size means that nothing was learnt for the program.
    Size learntMinimum(const char* bundleID) const { return engine.minimumSizes.known(bundleID); }
};

struct PlacementOfProgram : Placement, testing::WithParamInterface<const char*> {};

TEST_P(PlacementOfProgram, TheVisibleFrameIsThePlannedOneAlsoWhenItWasMaximised) {
    const WindowID window = desktop.launch({GetParam()});
    // Runs on the fresh window and again after two placements, because the former size that a
    // program may return to is a different one each time.
    const auto placeMaximised = [&] {
        desktop.maximize(window);
        ASSERT_EVENTUALLY(desktop.frame(window).width, testing::Ge(1920));
        // In use it stays so for a while, long enough for a program to make a note of its former size.
        EXPECT_FALSE(eventually([&] { return !desktop.hasState(window, "MAXIMIZED_VERT"); },
                                std::chrono::milliseconds(1000)));
        EXPECT_EQ(place(window, leftHalf), arranged(1));
        EXPECT_FALSE(desktop.hasState(window, "MAXIMIZED_VERT"));
        EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);
        // A program that answers late must not undo the placement.
        EXPECT_FALSE(
            eventually([&] { return desktop.frame(window) != leftHalf; }, std::chrono::milliseconds(700)))
            << testing::PrintToString(desktop.frame(window));
    };

    // A new window may still go back to the size it started with when it is set free.
    placeMaximised();
    for (const Rect& frame : {leftHalf, lowerRight}) {
        EXPECT_EQ(place(window, frame), arranged(1));
        EXPECT_EQ(desktop.frame(window), frame);
        EXPECT_EQ(handle(window).frame(), frame);
    }
    placeMaximised();
    EXPECT_EQ(learntMinimum(applications.withPid(handle(window).pid())->bundleID->c_str()), Size{});
}

INSTANTIATE_TEST_SUITE_P(Real, PlacementOfProgram, testing::Values("xlogo", "mousepad", "gnome-calculator"),
                         [](const auto& info) {
                             // Test names may not contain a hyphen, so the name is cut at the
                             // first one: "gnome-calculator" becomes "gnome", and "xlogo" stays
                             // whole. A second program beginning with "gnome-" would clash, as the
                             // names must be unique.
                             return std::string(info.param, std::strcspn(info.param, "-"));
                         });

TEST_F(Placement, ATerminalThatResizesInStepsIsNoMisfitAndStaysInsideItsPlace) {
    const WindowID window = desktop.launch({"xterm"});
    for (const Rect& frame : {leftHalf, lowerRight, Rect{20, 30, 605, 411}}) {
        EXPECT_EQ(place(window, frame), arranged(1));
        EXPECT_EQ(desktop.frame(window).origin(), frame.origin());
        // The terminal rounds its size down to whole character cells, so equality cannot be asked
        // for. A frame equal to its own intersection with the place lies entirely inside it.
        EXPECT_EQ(frame.intersection(desktop.frame(window)), desktop.frame(window));
    }
    EXPECT_EQ(learntMinimum(applications.withPid(handle(window).pid())->bundleID->c_str()), Size{});
}

TEST_F(Placement, ARealMinimumSizeIsLearnt) {
    const TestWindow window(desktop.x(), {.area = {100, 100, 800, 600}, .minimumSize = Size{700, 500}});
    // The width of 300 and height of 200 are both under the minimum. The placement still counts as
    // arranged, but names the program among its misfits.
    EXPECT_THAT(place(window.id(), {50, 60, 300, 200}),
                VariantWith<Arranger::Arranged>(
                    Field(&Arranger::Arranged::misfits,
                          ElementsAre(Arranger::Misfit{"TestWindow", PlacementCheck::Misfit::minimumSize}))));
    EXPECT_EQ(desktop.x().area(window.id()).size(), (Size{700, 500}));
    // What is learnt is the size of the whole frame, whereas the line above compares the window's
    // own area with the published minimum.
    EXPECT_EQ(learntMinimum("TestWindow"), desktop.frame(window.id()).size());
}

TEST_F(Placement, TheMinimumSizeThatAWindowPublishesIsTheSmallestFrameItTakes) {
    const TestWindow bare(desktop.x(), {.minimumSize = Size{420, 310}});
    for (const WindowID window : {bare.id(), desktop.launch({"gnome-calculator"})}) {
        // GNOME Calculator changes its minimum as it lays itself out, which may go on after it was mapped,
        // and a window the window manager held at a larger minimum keeps that size. So it is placed again
        // until its minimum has settled.
        std::optional<Size> published;
        const bool takesItsMinimum = eventually([&] {
            // Asks for less than either window accepts, so that the window manager holds it at its
            // minimum. The minimum is read after each attempt because it may have changed
            // meanwhile.
            place(window, {100, 100, 40, 30});
            published = handle(window).minimumSize();
            return published && desktop.frame(window).size() == *published;
        });
        EXPECT_TRUE(takesItsMinimum) << testing::PrintToString(published) << " "
                                     << testing::PrintToString(desktop.frame(window).size());
        // Stops here if no minimum was read, since the next line dereferences it.
        ASSERT_TRUE(published);
        // A minimum as small as the 40 asked for would match without any limit being applied; this
        // rules that out.
        EXPECT_GT(published->width, 50);
    }
}

TEST_F(Placement, TheFirstTileKnowsThePublishedMinimumSizes) {
    // A list builds each window in place and does not move it when more are added, so the
    // addresses compared below stay valid.
    std::list<TestWindow> windows;
    for (double index = 0; index < 6; ++index)
        windows.emplace_back(desktop.x(), TestWindow::Options{.area = {index * 250, 100, 240, 200}});
    windows.emplace_back(desktop.x(),
                         TestWindow::Options{.area = {100, 600, 500, 400}, .minimumSize = Size{400, 450}});

    // They are the test's own, which the engine never lists, so they are handed over.
    std::vector<AXWindow> handles;
    for (const auto& window : windows) handles.push_back(handle(window.id()));
    // The seventh window needs 400 by 450, and the very first layout has to make room for it. The
    // loops below then find no overlap between any two different windows.
    EXPECT_EQ(engine.arranger.tileWindows(handles, platform.screens.all().at(0), std::nullopt, true, false),
              arranged(7));
    for (const auto& window : windows)
        for (const auto& other : windows)
            EXPECT_TRUE(&window == &other ||
                        desktop.frame(window.id()).intersection(desktop.frame(other.id())).isEmpty())
                << testing::PrintToString(desktop.frame(window.id()))
                << testing::PrintToString(desktop.frame(other.id()));
}

TEST_F(Placement, AWindowThatCannotShrinkStaysOnItsDisplay) {
    const Rect start{100, 100, 900, 600};
    const TestWindow window(desktop.x(), {.area = start, .minimumSize = Size{800, 500}});
    // Undo is compared with this measured frame and not with start, which is only the area asked
    // for at creation.
    const Rect before = desktop.frame(window.id());
    const Screen screen = platform.screens.all().at(0);

    // Names the last cell of a grid of 12 by 8, counted from zero. On 1920 by 1080 that is about
    // 160 by 135, far below the minimum of 800 by 500, so a window kept at the cell's origin would
    // leave the screen.
    EXPECT_THAT(engine.arranger.place(handle(window.id()), {{12, 8}, {11, 7}, {11, 7}}, screen),
                VariantWith<Arranger::Arranged>(
                    Field(&Arranger::Arranged::misfits,
                          ElementsAre(Arranger::Misfit{"TestWindow", PlacementCheck::Misfit::minimumSize}))));
    const Rect frame = desktop.frame(window.id());
    EXPECT_EQ(frame.size(), handle(window.id()).minimumSize());
    EXPECT_EQ(screen.visibleFrame.intersection(frame), frame);
    // The window grows back from the corner: its right and bottom edges meet those of the visible
    // frame.
    EXPECT_EQ(frame.maxX(), screen.visibleFrame.maxX());
    EXPECT_EQ(frame.maxY(), screen.visibleFrame.maxY());
    EXPECT_EQ(handle(window.id()).frame(), frame);

    EXPECT_EQ(engine.arranger.undo(), Arranger::Outcome(Arranger::Undone{1}));
    EXPECT_EVENTUALLY(desktop.frame(window.id()), before);
}

TEST_F(Placement, AProgramThatAnswersLateTeachesNothingAndEndsUpInItsPlace) {
    const WindowID window = desktop.launch({"gnome-calculator"});
    // Starts large so that both placements below shrink the window; a program that does not answer
    // then looks much like one that refuses.
    desktop.place(window, {100, 100, 1200, 900});
    // The stopped program cannot redraw or answer, but the window manager goes on working, so both
    // placements still count as arranged.
    desktop.process(window).signal(SIGSTOP);
    for (const Rect& frame : {Rect{100, 100, 1000, 800}, Rect{100, 100, 800, 700}})
        EXPECT_EQ(place(window, frame), arranged(1));
    EXPECT_EQ(learntMinimum("org.gnome.Calculator"), Size{});
    desktop.process(window).signal(SIGCONT);
    // Once it runs again, the program has to end up at the later of the two requests.
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{100, 100, 800, 700});
}

TEST_F(Placement, MinimisedAndShadedWindowsComeBackInTheirPlace) {
    const WindowID window = desktop.launch({"xlogo"});
    desktop.minimize(window);
    EXPECT_TRUE(handle(window).isMinimized());
    EXPECT_THAT(accessibility.onScreenWindows(), testing::IsEmpty());
    EXPECT_EQ(place(window, leftHalf), arranged(1));
    EXPECT_EVENTUALLY(handle(window).isMinimized(), false);
    EXPECT_EQ(desktop.frame(window), leftHalf);

    desktop.addState(window, "SHADED");
    // A shaded window is rolled up to its title bar and does not count as minimised, so place()
    // has to undo a different state here.
    EXPECT_FALSE(handle(window).isMinimized());
    EXPECT_EQ(place(window, lowerRight), arranged(1));
    EXPECT_FALSE(desktop.hasState(window, "SHADED"));
    EXPECT_EQ(desktop.frame(window), lowerRight);
}

TEST_F(Placement, AWriteThatNobodyReadsIsSentFromTheEventLoop) {
    const WindowID window = desktop.launch({"xlogo"});
    // Nothing is read back through the handle, so the write has to go out by itself while the
    // check below waits.
    handle(window).setFrame(lowerRight);
    EXPECT_EVENTUALLY(desktop.frame(window), lowerRight);
    accessibility.setValue(Element::window(window), AX::position, {40, 50});
    // Only the position is written, so the size of 800 by 700 from lowerRight remains.
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{40, 50, 800, 700});
}

TEST_F(Placement, ABatchCostsOneFence) {
    std::list<TestWindow> windows;
    std::vector<WindowFrame> frames;
    for (double index = 0; index < 8; ++index)
        frames.push_back({handle(windows.emplace_back(desktop.x(), TestWindow::Options{}).id()),
                          {index * 230, 40, 220, 400}});
    frames.push_back({handle(desktop.launch({"xterm"})), {100, 500, 605, 411}});

    const XClient spy;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Reports changes to the direct children of the root window, whichever client causes them. The
    // sync that follows puts the mask into force before the first frame is applied.
    xcb_change_window_attributes(spy.xcb(), spy.root(), XCB_CW_EVENT_MASK, &mask);
    spy.sync();
    EXPECT_EQ(engine.arranger.applyFrames(frames), arranged(9));
    // Brings in the events still under way, because polling below does not wait for them.
    spy.sync();

    int fences = 0;
    while (const auto event = owned(xcb_poll_for_event(spy.xcb()))) {
        const auto* change = reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
        // A fence shows up as a window set to a height of 1 and a width above 1, a shape that none
        // of the placed windows has. The type is tested first, as the other fields have a meaning
        // only for this kind of event.
        if (event->response_type == XCB_CONFIGURE_NOTIFY && change->height == 1 && change->width > 1)
            ++fences;
    }
    EXPECT_EQ(fences, 1);
    // The tolerance of 20 leaves room for the terminal, which resizes in steps.
    for (const auto& [window, frame] : frames)
        EXPECT_TRUE(ScreenGeometry::isClose(desktop.frame(window.element().id), frame, 20));
}

TEST_F(Placement, AFrozenWindowManagerCostsOneWaitAndTeachesNothing) {
    std::list<TestWindow> windows;
    std::vector<WindowFrame> frames;
    for (int index = 0; index < 12; ++index) {
        const auto window =
            handle(windows.emplace_back(desktop.x(), TestWindow::Options{.area = {100, 100, 900, 700}}).id());
        // The same corner with a smaller size is just what a refusal looks like.
        frames.push_back({window, Rect::from(window.frame()->origin(), {400, 300})});
    }

    // The handles and frames had to be collected before this, since a frame cannot be read while
    // the window manager is frozen, as checked below.
    desktop.windowManager().freeze();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(engine.arranger.applyFrames(frames), Arranger::Outcome(Arranger::Unverified{}));
    // With twelve windows, a wait of one second or more for each would reach this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(12))
        << "a time-out for each window";
    EXPECT_EQ(frames[0].window.frame(), std::nullopt);
    EXPECT_EQ(learntMinimum("TestWindow"), Size{});

    desktop.windowManager().thaw();
    // The requests were held up and not lost: after the thaw each window reaches its frame without
    // being placed again.
    for (const auto& placed : frames) EXPECT_EVENTUALLY(placed.window.frame(), placed.frame);
}

TEST_F(Placement, ARestartedWindowManagerIsPickedUpAndItsWindowsAreNotNew) {
    // Must still be 0 at the end, although the new window manager takes over a window that was
    // already there.
    int created = 0;
    bool isLaunched = false;
    const auto launches = applications.launched.connect([&] { isLaunched = true; });
    const WindowID window = desktop.launch({"xlogo"});
    ASSERT_EVENTUALLY(isLaunched, true);
    const auto watching = accessibility.observe(
        handle(window).pid(), Accessibility::Notification::windowCreated, [&](Element) { ++created; });

    // It dies with a fence unanswered.
    desktop.windowManager().freeze();
    place(window, lowerRight);
    desktop.windowManager().kill();
    // Without a window manager the platform reports itself as not trusted, and placing is refused
    // at once instead of being tried.
    EXPECT_FALSE(accessibility.isTrusted());
    EXPECT_EQ(place(window, leftHalf), Arranger::Outcome(Arranger::NotTrusted{}));

    desktop.windowManager().start();
    // The window in the stacking list shows that the new window manager has taken it over; the
    // checks that follow do not wait.
    ASSERT_EVENTUALLY(desktop.stacking(), testing::Contains(window));
    EXPECT_TRUE(accessibility.isTrusted());
    EXPECT_EQ(place(window, leftHalf), arranged(1));
    EXPECT_EQ(desktop.frame(window), leftHalf);
    EXPECT_EQ(accessibility.windowAt({400, 400}), Element::window(window));
    EXPECT_EQ(created, 0);
}

struct ScaledPlacement : X11Test {
    // The argument is the scale. The desktop and Input helpers go on using pixels, while the
    // platform and place() use points.
    ScaledPlacement() : X11Test("2") {}
};

TEST_F(ScaledPlacement, APointIsTwoPixels) {
    const TestWindow dock(desktop.x(), TestWindow::topDock({0, 0, 1920, 40}));
    const WindowID window = desktop.launch({"xlogo"});
    EXPECT_EQ(platform.screens.all().at(0).frame, (Rect{0, 0, 960, 540}));
    // The dock is 40 pixels high, which is 20 points, and 540 - 20 leaves 520.
    EXPECT_EQ(platform.screens.all().at(0).visibleFrame, (Rect{0, 20, 960, 520}));

    EXPECT_EQ(place(window, {10, 30, 400, 300}), arranged(1));
    EXPECT_EQ(desktop.frame(window), (Rect{20, 60, 800, 600}));
    Input::moveTo({700, 500});
    EXPECT_EQ(platform.screens.mouseLocation(), (Point{350, 250}));
    EXPECT_EQ(accessibility.windowAt({350, 250}), Element::window(window));
    // As points this is pixel 1400, 1000, beyond the window, which ends at 820, 660. Pixels
    // mistaken for points would find the window here.
    EXPECT_EQ(accessibility.windowAt({700, 500}), std::nullopt);
}

} // namespace
} // namespace kestrun
