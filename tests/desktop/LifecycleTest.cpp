/*
 * Runs the real program as a child process and judges it from outside, by its exit status, error
 * text, log, saved files and windows. Tests that need a screen make a Desktop first, then whatever
 * the start should find there (files, a tray, another window), and then the KestrunProcess; what
 * is added later can't affect the start. The rest call ChildProcess::run with folders in a
 * TempDir. Log lines are counted with split: a text that occurs once cuts the log into two pieces.
 */
#include "support/desktop/Desktop.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"
#include "support/desktop/KestrunProcess.h"
#include "support/desktop/Tray.h"

#include "control/InstanceLock.h"
#include "core/text/Concat.h"
#include "core/text/Pieces.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <csignal>

namespace kestrun {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(Lifecycle, ASecondStartLeavesTheFirstAloneAndAnInterruptOrHangUpQuitsCleanly) {
    Desktop desktop;
    // Both passes share one desktop, so the second start also has to cope with the lock file that
    // the first instance left behind.
    for (const int signal : {SIGINT, SIGHUP}) {
        KestrunProcess kestrun(desktop);
        // A start beside a running instance counts as a success, and the status query after it
        // shows that the first instance still answers.
        EXPECT_EQ(ChildProcess::run({KestrunProcess::program}).status, 0) << signal;
        EXPECT_EQ(kestrun.kstr({"status"}).status, 0) << signal;

        kestrun.process().signal(signal);
        EXPECT_EQ(kestrun.process().wait(), 0) << signal;
        // The lock file stays: a new one could be locked by two starts at once.
        EXPECT_THAT(desktop.home().list(KestrunProcess::dataFolder),
                    Each(AnyOf(EndsWith(".json"), InstanceLock::fileName)))
            << signal;
        // Status 3 tells "nothing is running" apart from the 0 that the same query gave above.
        EXPECT_EQ(kestrun.kstr({"status"}).status, 3) << signal;
    }
}

TEST(Lifecycle, AStartThatNobodyAnswersFails) {
    const TempDir home;
    // The second argument names a folder to copy the attributes from, so the new folder takes its
    // permissions from the temporary one.
    std::filesystem::create_directory(home / "Kestrun", home.path());
    // As an instance would that hangs before it listens.
    const FileDescriptor lock(
        ::open((home / "Kestrun" / InstanceLock::fileName).c_str(), O_RDWR | O_CREAT, 0600));
    // flock ties the lock to this open file, so the descriptor has to stay open until the started
    // program has given up.
    ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
    const auto result =
        ChildProcess::run({KestrunProcess::program}, {"XDG_DATA_HOME=" + home.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "kestrun: the running instance does not answer\n");
}

// Four starts, each with a data or preferences folder that another account owns or could swap.
// Each has to end with status 1 and one exact line naming the folder, before anything is written.
TEST(Lifecycle, RefusesFoldersThatAreNotSafeFromOtherAccounts) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give folders away";
    namespace fs = std::filesystem;
    // Plain numbers will do: neither chown nor setpriv needs an account to exist under them.
    constexpr uid_t other = 54'321, user = 54'322;
    // A failed ASSERT in a lambda leaves the lambda, not the test, so the test would run on after
    // it.
    const auto giveAway = [](const fs::path& path) { ASSERT_EQ(::chown(path.c_str(), other, other), 0); };
    const TempDir home;
    // The last case runs as an ordinary user, who needs search permission here to reach the
    // folders inside.
    fs::permissions(home.path(), fs::perms::others_exec, fs::perm_options::add);
    // The lambda returns a copy of the string, which therefore outlives the temporary path it is
    // taken from.
    const auto path = [&home](const char* name) { return (home / name).native(); };

    fs::create_directories(home / "theirs/Kestrun");
    giveAway(home / "theirs/Kestrun");
    fs::create_directories(home / "open");
    // Open to all without the sticky bit: anybody could rename or replace a Kestrun folder in
    // here, even one that belongs to the user.
    fs::permissions(home / "open", fs::perms::all);
    fs::create_directories(home / "config/Kestrun");
    giveAway(home / "config/Kestrun");
    // A folder that all share, such as /tmp, holding one of another account that the user can't read.
    fs::create_directories(home / "shared/Kestrun");
    // The leading 1 is the sticky bit, which keeps accounts from renaming or deleting each other's
    // entries. That is why the last case expects a complaint about the folder inside and not about
    // the way to it.
    fs::permissions(home / "shared", fs::perms(01777));
    giveAway(home / "shared/Kestrun");
    // With 0733 others may enter the folder and create files in it, but not list it.
    fs::permissions(home / "shared/Kestrun", fs::perms(0733));

    // Root could read the folder regardless of its mode, so this case drops to a plain user.
    // setpriv wants to be told what becomes of the supplementary groups when it changes the group;
    // here they are cleared.
    const auto asUser = [user](const std::string& program) {
        return ChildProcess::Arguments{"setpriv", concat("--reuid=", user), concat("--regid=", user),
                                       "--clear-groups", program};
    };
    // Each case holds the command, the data home, the preferences home and the expected reason.
    // config/Kestrun belongs to another account throughout, so the cases that name the data folder
    // also show that it is judged first. The folder "mine" doesn't exist beforehand, which lets
    // the third case get as far as the preferences.
    const std::tuple<ChildProcess::Arguments, const char*, const char*, std::string> cases[] = {
        {{KestrunProcess::program},
         "theirs",
         "config",
         "the data folder " + path("theirs/Kestrun") + " belongs to another account"},
        {{KestrunProcess::program},
         "open",
         "config",
         "other accounts can write to " + path("open") + ", on the way to the data folder " +
             path("open/Kestrun")},
        {{KestrunProcess::program},
         "mine",
         "config",
         "the preferences folder " + path("config/Kestrun") + " belongs to another account"},
        {asUser(KestrunProcess::program), "shared", "config",
         "the data folder " + path("shared/Kestrun") + " belongs to another account"},
    };
    for (const auto& [command, dataHome, configHome, reason] : cases) {
        const auto result = ChildProcess::run(
            command, {"XDG_DATA_HOME=" + path(dataHome), "XDG_CONFIG_HOME=" + path(configHome)});
        EXPECT_EQ(result.status, 1) << reason;
        // Comparing the whole text also rules out further warnings beside the reason.
        EXPECT_EQ(result.errors, "kestrun: " + reason + "\n");
    }
    for (const auto* folder : {"theirs/Kestrun", "config/Kestrun", "shared/Kestrun"})
        EXPECT_TRUE(home.list(folder).empty()) << folder;
    // The way is judged before the folder is created, so open/Kestrun must not exist afterwards.
    EXPECT_TRUE(home.list("open").empty()) << "made on a way that others could change";
}

// Plants two links and a readable file of another account in folders that are open to all. The
// start has to close the folders, move the planted entries aside unread and write its own files in
// their place, without touching what the links point to.
TEST(Lifecycle, SetsAsideWhatAnotherAccountLeftInItsFoldersWhileTheyWereOpen) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give files away";
    namespace fs = std::filesystem;
    Desktop desktop;
    const auto& home = desktop.home();
    const auto data = home / KestrunProcess::dataFolder, config = home / ".config/Kestrun";
    // lchown changes the link itself. chown would follow it and give away the user's notes
    // instead.
    const auto giveAway = [](const fs::path& path) { ASSERT_EQ(::lchown(path.c_str(), 54'321, 54'321), 0); };
    home.write("notes", "the user's notes");
    for (const auto& folder : {data, config}) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);
        // Were the program to write through one of these links, it would overwrite the notes; the
        // check after the run would show it.
        fs::create_symlink(home / "notes", folder / (folder == data ? "settings.json" : "preferences.json"));
        giveAway(folder / (folder == data ? "settings.json" : "preferences.json"));
    }
    // This is valid content, so the owner is the reason to refuse it, not its form.
    home.write(data / "workspaces.json", R"([{"name": "Planted"}])");
    fs::permissions(data / "workspaces.json", fs::perms(0666));
    giveAway(data / "workspaces.json");

    {
        // No settings are passed, so that the start meets the planted settings.json. The inner
        // block ends this instance before the files are examined.
        KestrunProcess kestrun(desktop, {.settings = std::nullopt});
        kestrun.allowInLog("] set aside ");
        kestrun.allowInLog(" couldn't be read: it is a link of another account.");
        kestrun.allowInLog("workspaces.json couldn't be read: it is a file of another account.");
        // Saving makes the program write a workspaces.json of its own, which is examined below.
        const auto saved = KestrunProcess::kstr({"workspace", "save", "Mine"});
        EXPECT_EQ(saved.status, 0) << saved.errors;
        // The restore fails because nothing from the planted file was taken in.
        EXPECT_EQ(KestrunProcess::kstr({"workspace", "restore", "Planted"}).status, 1);
    }
    EXPECT_EQ(home.read("notes"), "the user's notes");
    for (const auto& folder : {data, config})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0755)) << folder;
    for (const auto& file : {data / "settings.json", data / "workspaces.json"}) {
        // lstat doesn't follow links, so a planted link still in place would fail the test for a
        // regular file.
        struct stat status {};
        ASSERT_EQ(::lstat(file.c_str(), &status), 0) << file;
        EXPECT_TRUE(S_ISREG(status.st_mode)) << file;
        EXPECT_EQ(status.st_uid, ::geteuid()) << file;
        // The mask drops the file type and keeps the permissions with the setuid, setgid and
        // sticky bits: 0600 means that nobody but the owner can read or write.
        EXPECT_EQ(status.st_mode & 07777, 0600u) << file;
    }
    // What was set aside is the link itself, moved under a new name, and not a copy of the notes.
    EXPECT_TRUE(fs::is_symlink(data / "settings.json.unreadable"));
    EXPECT_TRUE(fs::is_symlink(config / "preferences.json.unreadable"));
    EXPECT_THAT(home.read(data / "workspaces.json.unreadable"), HasSubstr("Planted"));
}

TEST(Lifecycle, DataFilesThatCantBeReadAreToldOfOnceAtStartAndKeptWhereItSays) {
    Desktop desktop;
    Tray tray(desktop);
    const auto& home = desktop.home();
    const auto data = KestrunProcess::dataFolder;
    // Two kinds of damage. The first text stops being JSON at the b of broken: [{"name": takes
    // columns 1 to 9, a space follows, "Dev", takes 11 to 16, then another space, so b is column
    // 18, as the message says. The second is sound JSON, but an object where a list is expected.
    const std::string groups = R"([{"name": "Dev", broken)", workspaces = R"({"name": "Desk"})";
    home.write(data / "groups.json", groups);
    home.write(data / "workspaces.json", workspaces);

    KestrunProcess kestrun(desktop);
    kestrun.allowInLog(
        "] groups.json couldn't be read: it stops being JSON at line 1, column 18. Kestrun "
        "starts without it. It keeps the file as groups.json.unreadable the next time it saves "
        "groups.");
    kestrun.allowInLog("] workspaces.json couldn't be read: it has the wrong form (expected an array).");
    kestrun.allowInLog("] kept the unreadable workspaces.json as workspaces.json.unreadable");
    desktop.waitForRole("toast");
    // Two pieces mean that the message stands in the log once.
    EXPECT_EQ(split(kestrun.log(), "[Groups] groups.json couldn't be read").size(), 2u);
    EXPECT_EQ(split(kestrun.log(), "[Workspace] workspaces.json couldn't be read").size(), 2u);
    // Nothing has saved groups yet, so the damaged file still lies under its own name.
    EXPECT_EQ(home.read(data / "groups.json"), groups);

    // The first save keeps the file under the name that the start gave.
    EXPECT_EQ(KestrunProcess::kstr({"workspace", "save", "Mine"}).status, 0);
    EXPECT_EQ(home.read(data / "workspaces.json.unreadable"), workspaces);
    // Three pieces are two messages, one for each file: saving didn't report the damage again.
    EXPECT_EQ(split(kestrun.log(), "couldn't be read").size(), 3u);
}

TEST(Lifecycle, TheTrayMenusKeysWorkWhileItIsOpen) {
    Desktop desktop;
    Tray tray(desktop);
    KestrunProcess kestrun(desktop);
    tray.openMenu();
    Input::key("super+comma");
    desktop.waitForRole("settings");
    // The first menu has to be gone before the next is opened, or the second key could reach the
    // old one.
    tray.waitForMenus(0);

    tray.openMenu();
    Input::key("super+q");
    EXPECT_EQ(kestrun.process().wait(), 0);
}

TEST(Lifecycle, WithoutATrayItSaysSoOnceAndTheIconComesWithALaterTray) {
    Desktop desktop;
    {
        // The tray is made before Kestrun and destroyed after it, so this instance has one for its
        // whole life.
        Tray tray(desktop);
        KestrunProcess kestrun(desktop);
        EXPECT_THAT(kestrun.log(), Not(HasSubstr("no tray")));
    }
    KestrunProcess kestrun(desktop);
    EXPECT_EQ(split(kestrun.log(), "[App] no tray is running").size(), 2u);
    desktop.waitForRole("toast");
    Tray tray(desktop);
    // Opening the menu needs the icon, which shows that the running instance found the tray that
    // came later.
    tray.openMenu();
    EXPECT_EQ(split(kestrun.log(), "no tray").size(), 2u);
}

TEST(Lifecycle, WithoutADisplayItSaysSoInOneLine) {
    const TempDir home;
    // In the tester's own data folder a running instance could turn this into a second start,
    // which ends with 0.
    const auto result =
        ChildProcess::run({KestrunProcess::program}, {"DISPLAY=", "XDG_DATA_HOME=" + home.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "kestrun: cannot open an X display; is DISPLAY set?\n");
}

TEST(Lifecycle, OptionsAreAnsweredWithoutMakingOrStartingAnything) {
    const TempDir home;
    // HOME leads to the temporary folder, so that anything a run creates under it shows up in the
    // check for emptiness. LC_ALL=C keeps the messages untranslated for the comparisons.
    const ChildProcess::Arguments bare = {"DISPLAY=",       "HOME=" + home.path().string(),
                                          "XDG_DATA_HOME=", "XDG_CONFIG_HOME=",
                                          "LANGUAGE=",      "LC_ALL=C"};
    for (const char* option : {"--help", "-h"}) {
        const auto result = ChildProcess::run({KestrunProcess::program, option}, bare);
        EXPECT_EQ(result.status, 0) << option;
        EXPECT_THAT(result.output, HasSubstr("kstr help")) << option;
        EXPECT_EQ(result.errors, "") << option;
    }
    const auto version = ChildProcess::run({KestrunProcess::program, "--version"}, bare);
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::StartsWith("kestrun 1."));
    // The unknown option decides, although a proper link follows it: status 2, not a hand-over.
    const auto unknown = ChildProcess::run({KestrunProcess::program, "-style", "kestrun://undo"}, bare);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.errors, HasSubstr("unknown option -style"));
    // So is a link of another scheme, without starting the tray program only to reject it.
    for (const char* link : {"http://example.com", "mailto:someone@example.com"}) {
        // The good link comes first, so one foreign link is enough to refuse the whole call.
        const auto foreign = ChildProcess::run({KestrunProcess::program, "kestrun://undo", link}, bare);
        EXPECT_EQ(foreign.status, 2) << link;
        EXPECT_EQ(foreign.output, "") << link;
        EXPECT_THAT(foreign.errors, HasSubstr(std::string("not a kestrun:// link: ") + link));
    }
    EXPECT_THAT(home.list(""), testing::IsEmpty());

    // Beside a running instance they hand nothing over to it.
    Desktop desktop;
    KestrunProcess kestrun(desktop);
    const std::pair<const char*, int> words[] = {
        {"--version", 0}, {"--help", 0}, {"-h", 0}, {"--nonsense", 2}, {"https://example.com", 2}};
    for (const auto& [word, status] : words)
        EXPECT_EQ(ChildProcess::run({KestrunProcess::program, word}).status, status) << word;
    // The notice about the missing tray is a toast as well. Were it still up, the wait below would
    // find it instead of the one for the rejected link.
    kestrun.waitOutTrayNotice();
    // The scheme is right, so the link is handed over and the call ends with 0; the running
    // instance then rejects what it says.
    EXPECT_EQ(ChildProcess::run({KestrunProcess::program, "kestrun://nonsense"}).status, 0);
    desktop.waitForRole("toast");
    const auto log = kestrun.log();
    EXPECT_EQ(split(log, "[URL] rejected").size(), 2u) << log;
    EXPECT_THAT(log, Not(HasSubstr("Not a kestrun:// URL")));
}

TEST(Lifecycle, WorksWithoutAMessageBus) {
    Desktop desktop;
    // The command below needs a window in front to act on.
    desktop.activate(desktop.launch({"xlogo"}));
    // The address names a socket that doesn't exist, so connecting to the bus fails.
    KestrunProcess kestrun(desktop, {.environment = {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"}});
    EXPECT_EQ(kestrun.kstr({"left"}).status, 0);
}

TEST(Lifecycle, TakesOverTheFormerDataFolder) {
    Desktop desktop;
    // The old file has to be there before the start, which is given no settings of its own. The
    // gap of 20 then shows that the values were carried over, not just the file name logged.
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
        // The variable picks the window manager, so it has to be set before the Desktop is made.
        const ScopedVariable choice("KESTRUN_TEST_WM", manager);
        Desktop desktop;
        Tray tray(desktop);
        const auto edgeTiling = [&query] { return ChildProcess::run(query).output; };
        // Tiling has to be on to begin with, or finding it off later would prove nothing.
        ASSERT_EVENTUALLY(edgeTiling(), "true\n") << manager;
        auto settings = KestrunProcess::usualSettings();
        settings.checkSystemTiling = true;
        KestrunProcess kestrun(desktop, {.settings = settings});

        const WindowID question = desktop.waitForRole("alert");
        // Return goes to whichever window has the keyboard, so the question must have it first.
        ASSERT_EVENTUALLY(desktop.x().inputFocus(), question) << manager;
        // Asking alone changes nothing; the answer does.
        EXPECT_EQ(edgeTiling(), "true\n") << manager;
        Input::key("Return");
        EXPECT_EVENTUALLY(edgeTiling(), "false\n") << manager;
        // The names of what was switched off are stored, so that the settings can later turn back
        // on just that.
        EXPECT_EVENTUALLY(kestrun.storedSettings().systemTilingTurnedOff,
                          testing::ElementsAre("EnableTilingByEdgeDrag", "EnableTopTilingByEdgeDrag"))
            << manager;

        constexpr int settingsItem = 6;
        constexpr Point turnBackOn{396, 370};
        tray.choose({settingsItem});
        const Rect settingsWindow = desktop.frame(desktop.waitForRole("settings"));
        // The button's place is relative to the window: with a frame at (400, 200) the click would
        // land at (796, 570).
        Input::click({settingsWindow.x + turnBackOn.x, settingsWindow.y + turnBackOn.y});
        EXPECT_EVENTUALLY(edgeTiling(), "true\n") << manager;
        // Once tiling is back on the list is emptied, so nothing is left to restore.
        EXPECT_EVENTUALLY(kestrun.storedSettings().systemTilingTurnedOff, testing::IsEmpty()) << manager;
    }
}

} // namespace
} // namespace kestrun
