/*
 * Presses global shortcuts on a real desktop and checks which window they move, where to, and what
 * they leave alone. Each test sets up its own windows and activates the one meant before Kestrun
 * starts, because a shortcut acts on the window in front.
 */
#include "support/PrintGeometry.h"
#include "support/desktop/Desktop.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"
#include "support/desktop/KestrunProcess.h"

namespace kestrun {
namespace {

TEST(HotKeys, MoveTheFrontWindowCycleItAndBringItBack) {
    Desktop desktop;
    const auto other = desktop.launch({"xlogo"});
    const auto window = desktop.launch({"mousepad"});
    desktop.place(window, {300, 200, 700, 500});
    desktop.activate(window);
    const Rect before = desktop.frame(window), otherBefore = desktop.frame(other);
    KestrunProcess kestrun(desktop);

    // Sent in one go, so that a slow machine can't let the cycle's two seconds run out.
    ChildProcess::check({"xdotool", "key", "ctrl+alt+Left", "ctrl+alt+Left", "ctrl+alt+Left"});
    // Three presses go through a half, 948 wide, a third, 629, and two thirds, 1267. The last two
    // fill the screen with their gaps: 8 + 1267 + 8 + 629 + 8 = 1920.
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{8, 8, 1267, 1064});
    // Each undo takes back one press, so the steps return in reverse order, down to the place
    // before the first.
    for (const Rect& earlier : {Rect{8, 8, 629, 1064}, Rect{8, 8, 948, 1064}, before}) {
        Input::key("ctrl+alt+z");
        EXPECT_EVENTUALLY(desktop.frame(window), earlier);
    }
    EXPECT_EQ(desktop.frame(other), otherBefore);
}

TEST(HotKeys, AToastTakesNeitherTheKeyboardNorClicks) {
    Desktop desktop;
    const auto below = desktop.launch({"xlogo"});
    desktop.place(below, {600, 700, 700, 370});
    const auto front = desktop.launch({"xlogo"});
    desktop.place(front, {50, 50, 300, 300});
    desktop.activate(front);
    KestrunProcess kestrun(desktop);
    kestrun.waitOutTrayNotice();

    Input::key("ctrl+alt+z");
    const Rect toast = desktop.x().area(desktop.waitForRole("toast"));
    EXPECT_EQ(toast.maxY(), 1000);
    EXPECT_EQ(desktop.activeWindow(), front);
    // The toast's middle lies over the window below, so a click that passes through the toast
    // brings that window to the front.
    Input::click({toast.midX(), toast.midY()});
    EXPECT_EVENTUALLY(desktop.activeWindow(), below);
    EXPECT_EVENTUALLY(desktop.shows("toast"), false);
}

TEST(HotKeys, AModifierTapRunsItsCommand) {
    Desktop desktop;
    const auto window = desktop.launch({"xlogo"});
    desktop.activate(window);
    auto settings = KestrunProcess::usualSettings();
    // Puts two quick taps of Shift in place of a usual key combination.
    settings.shortcuts.assigned["preset.maximize"] =
        KeyCombo::from({ModifierTap::Kind::doubleTap, ModifierKey::shift});
    KestrunProcess kestrun(desktop, {.settings = settings});

    ChildProcess::check({"xdotool", "key", "Shift_L", "Shift_L"});
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{8, 8, 1904, 1064});
}

TEST(HotKeys, SendAWindowToTheNextDisplay) {
    Desktop desktop({2560, 1080});
    desktop.setMonitors({{"LEFT", {0, 0, 1280, 1080}}, {"RIGHT", {1280, 0, 1280, 720}}});
    const auto window = desktop.launch({"xlogo"});
    desktop.place(window, {0, 0, 600, 900});
    desktop.activate(window);
    KestrunProcess kestrun(desktop);

    Input::key("ctrl+alt+super+Right");
    // The size is kept where it fits: 600 stays, while a height of 900 is cut to the 720 of the
    // smaller display.
    EXPECT_EVENTUALLY(desktop.frame(window), Rect{1280, 0, 600, 720});
}

} // namespace
} // namespace kestrun
