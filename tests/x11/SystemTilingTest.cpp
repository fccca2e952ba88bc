/*
 * Flips the platform's switch for edge tiling under real window managers and compares the result
 * with what their own tools or files say. The window manager's name goes into an environment
 * variable before the desktop starts. One fixture covers window managers with a setting of their
 * own; the other runs one without, which can also pass for a different window manager by taking
 * its name. An absent feature reads as nullopt, which is kept apart from a feature that is
 * switched off.
 */
#include "platform/SystemTiling.h"

#include "support/ScopedVariable.h"
#include "x11/X11Test.h"

namespace kestrun {
namespace {

using enum SystemTilingFeature;

struct Case {
    const char* windowManager;
    /// Prints the switch as the window manager's own tool sees it.
    ChildProcess::Arguments query;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& tested, std::ostream* stream) {
    *stream << tested.windowManager;
}

/// As a base that comes first, it has made its choice when the desktop starts.
struct ChosenWindowManager : testing::WithParamInterface<Case> {
    // Bases are destroyed in reverse, so the variable also outlives the desktop.
    const ScopedVariable choice{"KESTRUN_TEST_WM", GetParam().windowManager};
};

struct EdgeTilingTest : ChosenWindowManager, X11Test {};

TEST_P(EdgeTilingTest, TheWindowManagersOwnSwitchIsFlippedForBothEdges) {
    auto& tiling = platform.systemTiling;
    EXPECT_EVENTUALLY(tiling.isEnabled(edgeDrag), true);
    EXPECT_EQ(tiling.isEnabled(optionDrag), std::nullopt);
    // The switch starts out as true, so beginning with false makes both rounds a real change.
    for (const bool enabled : {false, true}) {
        tiling.setEnabled(edgeDrag, enabled);
        EXPECT_EQ(tiling.isEnabled(edgeDrag), enabled);
        EXPECT_EQ(tiling.isEnabled(topEdgeDrag), enabled);
        EXPECT_EQ(ChildProcess::check(GetParam().query), enabled ? "true\n" : "false\n");
    }

    // The loop leaves the stored setting at true, so nullopt can't come from the stored value.
    desktop.windowManager().kill();
    EXPECT_EQ(tiling.isEnabled(edgeDrag), std::nullopt) << "installed, but no longer running";
}

INSTANTIATE_TEST_SUITE_P(
    Under, EdgeTilingTest,
    testing::Values(Case{"xfwm4", {"xfconf-query", "-c", "xfwm4", "-p", "/general/tile_on_move"}},
                    Case{"metacity", {"gsettings", "get", "org.gnome.metacity", "edge-tiling"}}));

struct NoEdgeTilingTest : ChosenWindowManager, X11Test {
    /// Makes the window manager pass for another one.
    void announce(std::string_view name) {
        // The root window's property holds the id of a small window, and that window's
        // _NET_WM_NAME is the name of the running window manager.
        const auto check = desktop.x().numbers(desktop.x().root(), "_NET_SUPPORTING_WM_CHECK").at(0);
        desktop.x().setText(check, "_NET_WM_NAME", "UTF8_STRING", name);
        desktop.x().sync();
    }
};

TEST_P(NoEdgeTilingTest, NoFeatureIsFound) {
    // Writing to a feature that isn't there has to pass quietly, and must not make it appear.
    for (const auto feature : allCases<SystemTilingFeature>()) {
        platform.systemTiling.setEnabled(feature, true);
        EXPECT_EQ(platform.systemTiling.isEnabled(feature), std::nullopt);
    }
}

TEST_P(NoEdgeTilingTest, AKWinThatCannotBeToldKeepsItsFile) {
    announce("KWin");
    // The file sets one key only: topEdgeDrag reads false from it, while edgeDrag, whose key is
    // missing, reads as true. The write of false before that must leave no trace.
    const std::string settings = "[Windows]\nElectricBorderMaximize=false\n";
    desktop.home().write(".config/kwinrc", settings);
    platform.systemTiling.setEnabled(edgeDrag, false);
    EXPECT_EQ(platform.systemTiling.isEnabled(edgeDrag), true);
    EXPECT_EQ(platform.systemTiling.isEnabled(topEdgeDrag), false);
    EXPECT_EQ(desktop.home().read(".config/kwinrc"), settings);
}

TEST_P(NoEdgeTilingTest, AMissingSchemaIsNoFeatureAndAForkIsNotTakenForItsParent) {
    // With the schema installed, the feature could be found and nullopt would be the wrong
    // expectation.
    if (ChildProcess::run({"gsettings", "list-keys", "org.mate.Marco.general"}).status == 0)
        GTEST_SKIP() << "Marco is installed";
    // The name begins with that of Metacity, so a comparison by prefix would pick the wrong
    // settings.
    announce("Metacity (Marco)");
    platform.systemTiling.setEnabled(edgeDrag, false);
    EXPECT_EQ(platform.systemTiling.isEnabled(edgeDrag), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Under, NoEdgeTilingTest, testing::Values(Case{"openbox"}));

} // namespace
} // namespace kestrun
