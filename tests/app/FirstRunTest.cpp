/*
 * Starts the application as on its first run, with the welcome guide open, and checks what keeps
 * quiet meanwhile. The guide itself deals with the permission and with tiling, so the usual alerts
 * and toasts stay away. Once it is closed, by its last button or by Escape, notices that had to
 * wait appear.
 */
#include "AppFixture.h"

namespace kestrun {
namespace {

using testing::Contains;

struct FirstRun : AppFixture {
    // Replaces the settings the base class has just written, leaving out `onboardingCompleted`.
    // Tiling is on, so there is something to ask about.
    FirstRun() {
        writeSettings(R"({"language": "en"})");
        desktop.systemTiling.switches = {{SystemTilingFeature::edgeDrag, true}};
    }

    static QWidget* guide() { return Widgets::window("welcome"); }
    static void click(std::string_view button) { User::click(Widgets::withText(guide(), button)); }
};

TEST_F(FirstRun, TheGuideAloneAsksAboutTilingAndLeadsToTheManual) {
    launch();
    // Long enough for the tiling alert to have come up, had the guide not taken over the question.
    desktop.advance(5);
    ASSERT_TRUE(guide());
    EXPECT_FALSE(alert());

    for (const char* button : {"Next", "Next", "Turn Off (Recommended)"}) click(button);
    EXPECT_FALSE(desktop.systemTiling.switches.at(SystemTilingFeature::edgeDrag));
    EXPECT_THAT(Widgets::texts(guide()), Contains("Turned off"));

    for (const char* button : {"Next", "Next", "Open Manual"}) click(button);
    EXPECT_TRUE(Widgets::window("manual"));
    click("Get Started");
    // Read back from the file, so the end of the guide has really been saved.
    EXPECT_TRUE(storedSettings().onboardingCompleted);
}

TEST_F(FirstRun, OnlyTheGuideSpeaksOfThePermission) {
    desktop.trusted = false;
    launch();
    EXPECT_FALSE(alert());

    click("Next");
    click("Open System Settings");
    // The alert may appear now because the user has asked for it from the guide.
    EXPECT_TRUE(alert());
    EXPECT_EQ(desktop.shell.settingsOpened, 1);

    desktop.trusted = true;
    desktop.advance(2);
    // The permission has arrived, but with the guide open no toast announces it.
    EXPECT_EQ(toast(), "");
    desktop.advance(5);
    EXPECT_FALSE(alert());
    EXPECT_THAT(Widgets::texts(guide()), Contains("macOS window tiling"));
}

TEST_F(FirstRun, APermissionThatArrivesAfterTheGuideIsAnnounced) {
    desktop.trusted = false;
    launch();
    User::key(guide(), Qt::Key_Escape);

    desktop.trusted = true;
    desktop.advance(2);
    EXPECT_EQ(toast(), "Accessibility access granted");
}

TEST_F(FirstRun, WithoutATrayTheNoticeWaitsUntilTheGuideIsClosed) {
    const std::string notice = "No tray is running, so Kestrun's icon has nowhere to go.\n"
                               "Open the layout panel with ⌃⌥Space; Settings is under its gear.\n"
                               "The icon appears as soon as a tray starts.";
    // The tray is looked for again when the guide closes: if one has started meanwhile, there is
    // nothing to tell.
    for (const bool trayMeanwhile : {false, true}) {
        desktop.ownWindows.tray = false;
        launch();
        ASSERT_TRUE(guide());
        EXPECT_EQ(toast(), "");
        desktop.ownWindows.tray = trayMeanwhile;
        User::key(guide(), Qt::Key_Escape);
        EXPECT_EQ(toast(), trayMeanwhile ? "" : notice) << trayMeanwhile;
        desktop.advance(10);
        EXPECT_EQ(toast(), "");
        app.reset();
        // The next round needs a first run again.
        writeSettings(R"({"language": "en"})");
    }
}

TEST_F(FirstRun, AnUnreadableSettingsFileIsToldOfWithTheMissingTrayOnceTheGuideIsClosed) {
    // The text has 47 characters and ends after a comma, so the JSON breaks off at column 48. As
    // it can't be read, its `onboardingCompleted` doesn't count, and the guide opens.
    writeSettings(R"({"language": "en", "onboardingCompleted": true,)");
    desktop.ownWindows.tray = false;
    launch();
    ASSERT_TRUE(guide());
    EXPECT_EQ(toast(), "");
    // The broken file is kept at the start already, while the guide is still open, and the notice
    // later says so.
    EXPECT_EQ(dataHome.read("Kestrun/settings.json.unreadable"),
              R"({"language": "en", "onboardingCompleted": true,)");
    User::key(guide(), Qt::Key_Escape);
    EXPECT_EQ(toast(), "settings.json couldn't be read: it ends before its JSON does, at line 1, column 48.\n"
                       "Kestrun starts without it.\nIt has kept the file as settings.json.unreadable.\n\n"
                       "No tray is running, so Kestrun's icon has nowhere to go.\n"
                       "Open the layout panel with ⌃⌥Space; Settings is under its gear.\n"
                       "The icon appears as soon as a tray starts.");
    // Both notices share one toast of 20 seconds; the one about the tray alone has 10.
    desktop.advance(19.9);
    EXPECT_NE(toast(), "");
    desktop.advance(0.1);
    EXPECT_EQ(toast(), "");
}

} // namespace
} // namespace kestrun
