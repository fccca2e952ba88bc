/*
 * Checks the desktop entry that starts the program at login: writing it, judging one that others
 * have edited, removing it, and finding the path to put into it. Entries are written to a
 * temporary folder, then validated by the standard tool and started through GLib, so quoting is
 * tested by real readers and not by comparing text.
 */
#include "platform/linux/services/AutostartEntry.h"

#include "platform/linux/DesktopEntryTest.h"
#include "platform/linux/services/gio/GLibOwned.h"
#include "support/desktop/ChildProcess.h"

#include <gio/gdesktopappinfo.h>

#include <fcntl.h>
#include <unistd.h>

namespace kestrun {
namespace {

struct AutostartEntryTest : DesktopEntryTest {
    const std::filesystem::path name = "autostart/kestrun.desktop";
    const std::filesystem::path file = folder / name;
};

TEST_F(AutostartEntryTest, IsAValidEntryThatStartsTheExecutableWhateverItsPath) {
    // Each name holds something that the entry format or a shell treats specially: spaces, quotes,
    // a dollar sign, a backslash, the percent sign of field codes, an equals sign or text beyond
    // ASCII.
    for (const std::string place :
         {"plain", "two words", "it's \"so\" `id` $HOME \\ ;", "100%f", "a=b", "日本語"}) {
        SCOPED_TRACE(place);
        // The script writes its argument count beside itself. Reading "0" there proves both that
        // the right file ran and that its path wasn't split into arguments.
        AutostartEntry entry(file, script(place + "/kestrun", R"(echo $# > "${0%/*}/started")"));
        EXPECT_FALSE(entry.isEnabled());
        ASSERT_EQ(entry.setEnabled(true), std::nullopt);
        EXPECT_TRUE(entry.isEnabled());
        EXPECT_EQ(ChildProcess::check({"desktop-file-validate", file}), "");

        const GLibOwned<GAppInfo> atLogin(G_APP_INFO(g_desktop_app_info_new_from_filename(file.c_str())));
        ASSERT_TRUE(atLogin && g_app_info_launch(atLogin.get(), nullptr, nullptr, nullptr));
        EXPECT_EVENTUALLY(folder.read(place + "/started"), "0\n");

        // What the package manager leaves behind when it removes the program starts nothing.
        std::filesystem::remove(folder / place / "kestrun");
        EXPECT_EQ(GLibOwned<GAppInfo>(G_APP_INFO(g_desktop_app_info_new_from_filename(file.c_str()))),
                  nullptr);
    }
}

TEST_F(AutostartEntryTest, FollowsWhatOthersHaveDoneToTheEntry) {
    const auto program = script("kestrun", "");
    std::filesystem::create_symlink(program, folder / "link");
    AutostartEntry entry(file, program);
    // An entry counts as enabled if its command leads to our program, directly or through a link,
    // and no key switches it off. Arguments such as %U don't matter.
    const std::pair<std::string, bool> cases[] = {
        {"Exec=" + program.string() + " %U\nHidden=false", true},
        {"Exec=" + (folder / "link").string(), true},
        {"Exec=" + program.string() + "\nHidden=true", false},
        {"Exec=" + program.string() + "\nX-GNOME-Autostart-enabled=false", false},
        {"Exec=/bin/true", false},
        {"Exec=", false},
        {"garbage", false},
    };
    for (const auto& [lines, isEnabled] : cases) {
        folder.write(name, "[Desktop Entry]\n" + lines);
        EXPECT_EQ(entry.isEnabled(), isEnabled) << lines;
        // Enabling has to repair whatever was there, including an empty command or a file that
        // can't be parsed.
        EXPECT_EQ(entry.setEnabled(true), std::nullopt);
        EXPECT_TRUE(entry.isEnabled()) << lines;
    }
}

TEST_F(AutostartEntryTest, SwitchingOffRemovesTheEntryAndAFailureGivesItsReason) {
    AutostartEntry entry(file, "/bin/true");
    ASSERT_EQ(entry.setEnabled(true), std::nullopt);
    // The second round finds no entry to remove, and that counts as success.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(entry.setEnabled(false), std::nullopt);
    EXPECT_THAT(folder.list("autostart"), testing::IsEmpty());

    // Removing works because the folder is empty by now. A plain file in its place then makes
    // writing the entry impossible.
    std::filesystem::remove(folder / "autostart");
    folder.write("autostart", "not a folder");
    EXPECT_NE(entry.setEnabled(true).value_or(""), "");
    EXPECT_FALSE(entry.isEnabled());
}

TEST_F(AutostartEntryTest, StartsTheProgramThatAnUpgradePutInPlaceOfTheRunningOne) {
    // Linux adds " (deleted)" to the link of a file that has been removed. In the second case this
    // ending must be dropped to reach the new file; in the third it is part of the real name and
    // must stay, although a file called "kestrun" also exists by then.
    for (const auto& [name, replaced] :
         {std::pair{"kestrun", false}, {"kestrun", true}, {"kestrun (deleted)", false}}) {
        const auto program = script(name, "");
        // The open descriptor keeps the old file alive after its removal, as running it would.
        const int running = ::open(program.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(running, 0);
        if (replaced) {
            std::filesystem::remove(program);
            script(name, "");
        }
        EXPECT_EQ(AutostartEntry::fileBehind("/proc/self/fd/" + std::to_string(running)), program)
            << name << replaced;
        ::close(running);
    }
}

} // namespace
} // namespace kestrun
