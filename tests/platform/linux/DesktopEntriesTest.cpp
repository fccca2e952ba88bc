/*
 * Checks the index of installed applications: listing them, matching a window to its entry and
 * launching by ID. Tests install real entry files in a data folder shared by the process and wait
 * for the index to notice them, which needs GLib's event loop to turn in the meantime. Programs
 * are small scripts in each test's own folder.
 */
#include "platform/linux/services/DesktopEntries.h"

#include "core/files/FileDescriptor.h"
#include "core/text/Concat.h"
#include "platform/linux/DesktopEntryTest.h"

#include <fcntl.h>
#include <glib.h>

#include <csignal>

namespace kestrun {
namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

struct DesktopEntriesTest : DesktopEntryTest {
    DesktopEntriesTest() { std::filesystem::create_directories(dataHome() / "applications"); }

    /// Returns once the index has noticed.
    void install(const std::string& id, const std::string& lines) {
        // The entry is written outside the watched folder and then renamed into it, so the index
        // never meets a half-written file.
        dataHome().write("entry",
                         concat("[Desktop Entry]\nType=Application\nName=Name of ", id, "\n", lines));
        std::filesystem::rename(dataHome() / "entry", fileOf(id));
        waitUntil("the entry is known", [&] { return entries.find(id).has_value(); });
    }

    static std::filesystem::path fileOf(const std::string& id) {
        return dataHome() / "applications" / (id + ".desktop");
    }

    DesktopEntries entries;
    // GLib delivers news of file changes through its main context. Nothing else runs it here, so
    // each wait handles what is pending, without blocking, or the index would never learn of a
    // change.
    const Subscription eventLoop = whileWaiting().connect([] {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    });
};

TEST_F(DesktopEntriesTest, ListsWhatAMenuWouldAndFollowsChanges) {
    install("org.example.Listed", "Exec=true\nIcon=listed");
    install("helper", "Exec=true\nNoDisplay=true");
    // Entries of other tests may still be in the shared folder, so this looks for one entry rather
    // than comparing the whole list.
    EXPECT_THAT(entries.all(),
                Contains(InstalledApplication{"org.example.Listed", "Name of org.example.Listed", "listed"}));
    EXPECT_THAT(entries.all(), Not(Contains(Field(&InstalledApplication::bundleID, "helper"))));

    std::filesystem::remove(fileOf("helper"));
    EXPECT_EVENTUALLY(entries.find("helper").has_value(), false);
}

TEST_F(DesktopEntriesTest, FindsTheEntryOfAWindow) {
    const std::string pad = script("textpad", ""), python = script("python", "");
    install("org.example.Sums", "Exec=true");
    // Two entries run the same program. A window of "textpad" belongs to this one, whose command
    // has only a field code, and not to the one that passes an option.
    install("org.example.pad", "Exec=" + pad + " %U");
    install("pad-settings", "Exec=" + pad + " --preferences");
    install("vendor-term", "Exec=true\nStartupWMClass=Term");
    install("vendor-uterm", "Exec=true\nStartupWMClass=UTerm");
    install("browser", "Exec=true");
    install("mail-site", "Exec=true\nStartupWMClass=site_mail");
    install("some-script", "Exec=" + python + " script.py");

    // A known application ID beats a class that fits another entry, and "Sums" is enough to find
    // "org.example.Sums". "site_mail" finds its own entry although the class also fits "browser".
    // The interpreter gets no entry, since the one that names it runs a particular script, and an
    // empty identity matches nothing.
    const std::pair<DesktopEntries::WindowIdentity, const char*> cases[] = {
        {{"org.example.Sums", "term", "Term"}, "org.example.Sums"},
        {{"", "sums", "Sums"}, "org.example.Sums"},
        {{"org.example.Unknown", "textpad", "Textpad"}, "org.example.pad"},
        {{"", "term", "Term"}, "vendor-term"},
        {{"", "term", "UTerm"}, "vendor-uterm"},
        {{"", "Navigator", "Browser"}, "browser"},
        {{"", "site_mail", "Browser"}, "mail-site"},
        {{"", "python", "Python"}, ""},
        {{"", "", ""}, ""},
    };
    for (const auto& [window, id] : cases)
        EXPECT_EQ(entries.owning(window).value_or(InstalledApplication{}).bundleID, id) << window.className;
}

TEST_F(DesktopEntriesTest, LaunchesNothingButAnInstalledEntry) {
    install("known", "Exec=true");
    install("misplaced", "Exec=true\nPath=/nonexistent");
    // An ID is neither a command, a path nor a file name. The explicit length of 7 keeps the null
    // character, behind which a C string would end and read as "known". The last entry is
    // installed, but its working folder doesn't exist, so launching must report the failure.
    for (const std::string& id : std::vector<std::string>{"",
                                                          "true",
                                                          "known; true",
                                                          "../applications/known",
                                                          "known.desktop",
                                                          fileOf("known"),
                                                          {"known\0x", 7},
                                                          "misplaced"})
        EXPECT_NE(entries.launch(id).value_or(""), "") << id;
}

TEST_F(DesktopEntriesTest, ALaunchedProgramInheritsNothingOfOursAndIsNotOurChild) {
    // Reports the script's output, the open descriptors, its parent and session, and its ignored
    // signals. Inside the substitution $$ is still the script itself, so the first line shows its
    // real output and not the pipe. The final rename keeps the test from reading half a report.
    const auto program = script("inspect", R"(cd "${0%/*}"
seen=$(readlink /proc/$$/fd/1; ls -l /proc/self/fd; cut -d' ' -f4,6 /proc/$$/stat; grep SigIgn /proc/self/status)
echo "$seen" > report.part && mv report.part report)");
    install("inspect", "Exec=" + program.string());
    // Opened without O_CLOEXEC, so a plain fork and exec would pass it on.
    const FileDescriptor inheritable(open((folder / "secret").c_str(), O_CREAT | O_WRONLY, 0600));
    // An ignored signal stays ignored across exec, so the launcher has to reset it for the new
    // program. The old handling is put back once the launch is over.
    const auto previous = std::signal(SIGUSR1, SIG_IGN);
    EXPECT_EQ(entries.launch("inspect"), std::nullopt);
    std::signal(SIGUSR1, previous);

    ASSERT_EVENTUALLY(folder.read("report"), Not(""));
    const std::string report = folder.read("report");
    EXPECT_THAT(report, testing::StartsWith("/dev/null\n"));
    EXPECT_THAT(report, Not(HasSubstr("secret")));
    // The parent's pid starts its line and the session ends it, just before the "SigIgn" line, so
    // the characters around each number keep it from matching elsewhere.
    EXPECT_THAT(report, Not(HasSubstr(concat('\n', getpid(), ' ')))) << "its parent";
    EXPECT_THAT(report, Not(HasSubstr(concat(' ', getsid(0), "\nSigIgn")))) << "its session";
    // The mask is hexadecimal with signal 1 as its lowest bit, so the last four digits cover
    // signals 1 to 16. SIGUSR1, 10 on common Linux systems, would show there as 0200.
    EXPECT_THAT(report, testing::EndsWith("0000\n")) << "its ignored signals";
}

} // namespace
} // namespace kestrun
