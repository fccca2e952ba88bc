/*
 * Puts a second monitor to the left of the main one, adds a dock to it and then unplugs it,
 * checking the screens reported at each stage. Platform coordinates start at the main monitor's
 * corner, so positions on the other one are negative across.
 */
#include "x11/X11Test.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

using Displays = X11Test;

TEST_F(Displays, TwoMonitorsADockOnOneAndOneUnplugged) {
    int changes = 0;
    const auto watching = platform.screens.changed.connect([&] { ++changes; });
    desktop.setMonitors({{"Main", {800, 0, 1120, 1080}}, {"Side", {0, 200, 800, 600}}});
    ASSERT_EVENTUALLY(changes, testing::Gt(0));

    // The dock's strut is measured from the top of the root window, above its monitor.
    std::optional<TestWindow> dock(std::in_place, desktop.x(), TestWindow::topDock({0, 200, 800, 30}));
    const Screen main{"Main", {0, 0, 1120, 1080}, {0, 0, 1120, 1080}};
    EXPECT_EVENTUALLY(platform.screens.all(),
                      ElementsAre(main, Screen{"Side", {-800, 200, 800, 600}, {-800, 230, 800, 570}}));

    const WindowID window = desktop.launch({"xlogo"});
    EXPECT_EQ(place(window, {-790, 240, 400, 300}), arranged(1));
    // The main monitor starts at 800 in the root window, so -790 becomes 10.
    EXPECT_EQ(desktop.frame(window), (Rect{10, 240, 400, 300}));
    Input::moveTo({100, 300});
    EXPECT_EQ(platform.screens.mouseLocation(), (Point{-700, 300}));

    dock.reset();
    EXPECT_EVENTUALLY(platform.screens.all().at(1).visibleFrame, Rect{-800, 200, 800, 600});

    // Setting up the monitors has already been counted, so the wait below needs a fresh start.
    changes = 0;
    desktop.setMonitors({{"Main", {800, 0, 1120, 1080}}});
    EXPECT_EVENTUALLY(changes, testing::Gt(0));
    EXPECT_EVENTUALLY(platform.screens.all(), ElementsAre(main));
}

} // namespace
} // namespace kestrun
