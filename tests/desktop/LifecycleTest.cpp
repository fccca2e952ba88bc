#include "support/desktop/Desktop.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"
#include "support/desktop/KestrunProcess.h"
#include "support/desktop/Tray.h"

#include "control/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <csignal>

namespace kestrun {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;

TEST(Lifecycle, ASecondStartLeavesTheFirstAloneAndAnInterruptOrHangUpQuitsCleanly) {
    Desktop desktop;
    for (const int signal : {SIGINT, SIGHUP}) {
        KestrunProcess kestrun(desktop);
        EXPECT_EQ(ChildProcess::run({KestrunProcess::program}).status, 0) << signal;
        EXPECT_EQ(kestrun.kstr({"status"}).status, 0) << signal;

        kestrun.process().signal(signal);
        EXPECT_EQ(kestrun.process().wait(), 0) << signal;
        // The lock file stays: a new one could be locked by two starts at once.
        EXPECT_THAT(desktop.home().list(KestrunProcess::dataFolder),
                    Each(AnyOf(EndsWith(".json"), InstanceLock::fileName)))
            << signal;
        EXPECT_EQ(kestrun.kstr({"status"}).status, 3) << signal;
    }
}

TEST(Lifecycle, AStartThatNobodyAnswersFails) {
    const TempDir home;
    std::filesystem::create_directory(home / "Kestrun", home.path());
    // As an instance would that hangs before it listens.
    const FileDescriptor lock(
        ::open((home / "Kestrun" / InstanceLock::fileName).c_str(), O_RDWR | O_CREAT, 0600));
    ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
    const auto result =
        ChildProcess::run({KestrunProcess::program}, {"XDG_DATA_HOME=" + home.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "kestrun: the running instance does not answer\n");
}

TEST(Lifecycle, RefusesADataFolderOfAnotherAccount) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the folder away";
    const TempDir home;
    std::filesystem::create_directory(home / "Kestrun");
    ASSERT_EQ(::chown((home / "Kestrun").c_str(), 54'321, 54'321), 0);
    const auto result =
        ChildProcess::run({KestrunProcess::program}, {"XDG_DATA_HOME=" + home.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors,
              "kestrun: the data folder " + (home / "Kestrun").native() + " belongs to another account\n");
    EXPECT_TRUE(home.list("Kestrun").empty());
}

TEST(Lifecycle, TheTrayMenusKeysWorkWhileItIsOpen) {
    Desktop desktop;
    Tray tray(desktop);
    KestrunProcess kestrun(desktop);
    tray.openMenu();
    Input::key("super+comma");
    desktop.waitForRole("settings");
    tray.waitForMenus(0);

    tray.openMenu();
    Input::key("super+q");
    EXPECT_EQ(kestrun.process().wait(), 0);
}

TEST(Lifecycle, WithoutADisplayItSaysSoInOneLine) {
    const TempDir home;
    const auto result =
        ChildProcess::run({KestrunProcess::program}, {"DISPLAY=", "XDG_DATA_HOME=" + home.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "kestrun: cannot open an X display; is DISPLAY set?\n");
}

TEST(Lifecycle, WorksWithoutAMessageBus) {
    Desktop desktop;
    desktop.activate(desktop.launch({"xlogo"}));
    KestrunProcess kestrun(desktop, {.environment = {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"}});
    EXPECT_EQ(kestrun.kstr({"left"}).status, 0);
}

TEST(Lifecycle, TakesOverTheFormerDataFolder) {
    Desktop desktop;
    desktop.home().write(".local/share/Tessellane/settings.json",
                         R"({"gap": 20, "onboardingCompleted": true})");
    KestrunProcess kestrun(desktop, {.settings = std::nullopt});
    EXPECT_THAT(kestrun.log(), HasSubstr("migrated from Tessellane: settings.json"));
    EXPECT_EQ(kestrun.storedSettings().gap, 20);
}

TEST(Lifecycle, TheQuestionAtLaunchSwitchesTheWindowManagersEdgeTilingOffAndSettingsBackOn) {
    const std::pair<const char*, ChildProcess::Arguments> switches[] = {
        {"xfwm4", {"xfconf-query", "-c", "xfwm4", "-p", "/general/tile_on_move"}},
        {"metacity", {"gsettings", "get", "org.gnome.metacity", "edge-tiling"}},
    };
    for (const auto& [manager, query] : switches) {
        const ScopedVariable choice("KESTRUN_TEST_WM", manager);
        Desktop desktop;
        Tray tray(desktop);
        const auto edgeTiling = [&query] { return ChildProcess::run(query).output; };
        ASSERT_EVENTUALLY(edgeTiling(), "true\n") << manager;
        auto settings = KestrunProcess::usualSettings();
        settings.checkSystemTiling = true;
        KestrunProcess kestrun(desktop, {.settings = settings});

        const WindowID question = desktop.waitForRole("alert");
        ASSERT_EVENTUALLY(desktop.x().inputFocus(), question) << manager;
        EXPECT_EQ(edgeTiling(), "true\n") << manager;
        Input::key("Return");
        EXPECT_EVENTUALLY(edgeTiling(), "false\n") << manager;
        EXPECT_EVENTUALLY(kestrun.storedSettings().systemTilingTurnedOff,
                          testing::ElementsAre("EnableTilingByEdgeDrag", "EnableTopTilingByEdgeDrag"))
            << manager;

        constexpr int settingsItem = 6;
        constexpr Point turnBackOn{396, 370};
        tray.choose({settingsItem});
        const Rect settingsWindow = desktop.frame(desktop.waitForRole("settings"));
        Input::click({settingsWindow.x + turnBackOn.x, settingsWindow.y + turnBackOn.y});
        EXPECT_EVENTUALLY(edgeTiling(), "true\n") << manager;
        EXPECT_EVENTUALLY(kestrun.storedSettings().systemTilingTurnedOff, testing::IsEmpty()) << manager;
    }
}

} // namespace
} // namespace kestrun
