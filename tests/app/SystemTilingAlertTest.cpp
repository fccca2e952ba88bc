/*
 * Drives the alert about the desktop's own window tiling through a simulated desktop with two
 * tiling switches. A test sets the switches and the settings, calls the guard, clicks in the alert
 * where one is shown, and then looks at three things: the switches, the recorded names of what was
 * turned off, and the toast. The record ties the steps together, since restore() turns back on
 * what it names and clears it only when that worked.
 */
#include "app/SystemTilingAlert.h"

#include "app/Feedback.h"
#include "support/ui/UITest.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using enum SystemTilingFeature;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct TilingGuard : UITest {
    // The switches member is a reference into the desktop, bound before this body runs, so the
    // assignment fills the desktop's own map.
    TilingGuard() { switches = {{edgeDrag, true}, {topEdgeDrag, true}}; }

    static void click(std::string_view text) {
        User::click(Widgets::withText(Widgets::window("alert"), text));
    }
    static std::string toast() { return Widgets::texts(Widgets::window("toast")).at(0); }

    std::map<SystemTilingFeature, bool>& switches = desktop.systemTiling.switches;
    Feedback feedback{ui, [] {}};
    // Declared after feedback because it is built from it, and members are made in the order of
    // their declaration.
    SystemTilingAlert guard{ui, desktop.systemTiling, settings, feedback};
};

TEST_F(TilingGuard, SwitchesOffWhatIsOnAndRestoresExactlyThat) {
    // With one feature off beforehand, the alert may list only the other, and restoring must leave
    // this one off.
    switches[topEdgeDrag] = false;
    guard.checkAtLaunch();
    EXPECT_THAT(Widgets::texts(Widgets::window("alert")),
                Contains(HasSubstr("features?\n\n・Drag windows to screen edges to tile\n\nYou can")));
    click("Turn Off");
    EXPECT_FALSE(switches[edgeDrag]);
    EXPECT_THAT(settings.systemTilingTurnedOff(), ElementsAre("EnableTilingByEdgeDrag"));
    EXPECT_EQ(toast(), "Turned off macOS window tiling");

    guard.restore();
    EXPECT_TRUE(switches[edgeDrag]);
    EXPECT_FALSE(switches[topEdgeDrag]);
    EXPECT_THAT(settings.systemTilingTurnedOff(), IsEmpty());
    // The top edge feature is still off and the record is empty, so nothing shows that it was
    // turned off from here.
    EXPECT_TRUE(guard.offWithoutRecord());
}

TEST_F(TilingGuard, AFeatureThatTheDesktopLacksIsNeitherOnNorOff) {
    // Neither name is among the desktop's two switches, so both are ignored although they are
    // recorded.
    settings.setSystemTilingTurnedOff({"EnableTilingOptionAccelerator", "unknown"});
    EXPECT_THAT(guard.enabledFeatures(), ElementsAre(edgeDrag, topEdgeDrag));
    EXPECT_THAT(guard.turnedOffByKestrun(), IsEmpty());
    EXPECT_FALSE(guard.offWithoutRecord());
}

TEST_F(TilingGuard, ASwitchThatWillNotMoveLeadsToTheSystemSettings) {
    desktop.systemTiling.locked = true;
    guard.turnOffEnabled();
    EXPECT_EQ(toast(), "Couldn't turn it off. Change it in System Settings");
    EXPECT_THAT(settings.systemTilingTurnedOff(), IsEmpty());

    // The map is changed directly because the lock still stops the guard from moving the switch. A
    // failed restore must keep the record, or a later one would have nothing to go by.
    switches[edgeDrag] = false;
    settings.setSystemTilingTurnedOff({"EnableTilingByEdgeDrag"});
    guard.restore();
    EXPECT_EQ(toast(), "Couldn't turn it back on. Change it in System Settings");
    EXPECT_THAT(settings.systemTilingTurnedOff(), ElementsAre("EnableTilingByEdgeDrag"));
    EXPECT_EQ(desktop.shell.settingsOpened, 2);
}

TEST_F(TilingGuard, TheLaunchCheckCanBeSilenced) {
    settings.setDragEnabled(false);
    guard.checkAtLaunch();
    EXPECT_FALSE(Widgets::window("alert"));

    settings.setDragEnabled(true);
    guard.checkAtLaunch();
    // The box counts even though the alert is then answered with "Keep On". It silences only the
    // check at launch: checkNow() below still asks.
    User::click(Widgets::withText(Widgets::window("alert"), "Don't check at launch"), {}, QPoint(8, 8));
    click("Keep On");
    guard.checkAtLaunch();
    EXPECT_FALSE(Widgets::window("alert"));
    EXPECT_TRUE(switches[edgeDrag]);

    guard.checkNow();
    EXPECT_TRUE(Widgets::window("alert"));
}

} // namespace
} // namespace kestrun
