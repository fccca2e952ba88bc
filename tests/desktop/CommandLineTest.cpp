/*
 * Runs the real program on a desktop with real windows and reads the resulting frames back from
 * it. Commands reach the program through the command line tool, a link, a key press or a raw
 * socket. The program is started on an existing Desktop, so the Desktop is declared first and
 * outlives it. Where a command's reply doesn't mark the end of the work, the checks wait for the
 * result.
 */
#include "core/files/Files.h"
#include "core/saved/Rule.h"
#include "core/socket/SocketAddress.h"
#include "core/text/Concat.h"
#include "support/PrintGeometry.h"
#include "support/desktop/Desktop.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/KestrunProcess.h"

#include <sys/socket.h>

#include <array>
#include <thread>

namespace kestrun {
namespace {

using testing::HasSubstr;
using testing::Not;

// Half of a 1920 by 1080 display with gaps of 8: (1920 - 3 * 8) / 2 = 948 wide and 1080 - 2 * 8 =
// 1064 high. The right half starts at 8 + 948 + 8 = 964.
constexpr Rect leftHalf{8, 8, 948, 1064};
constexpr Rect rightHalf{964, 8, 948, 1064};

TEST(CommandLine, TilesSavesAndRestoresRealWindowsLaunchingWhatIsMissing) {
    Desktop desktop;
    const auto logo = desktop.launch({"xlogo"});
    const auto editor = desktop.launch({"mousepad"});
    desktop.place(logo, {50, 300, 400, 400});
    desktop.place(editor, {1000, 300, 600, 400});
    KestrunProcess kestrun(desktop);

    EXPECT_EQ(kestrun.kstr({"tile", "--all"}).status, 0);
    EXPECT_EQ(desktop.frame(logo), leftHalf);
    EXPECT_EQ(desktop.frame(editor), rightHalf);
    EXPECT_THAT(kestrun.kstr({"windows", "--json"}).output, HasSubstr("org.xfce.mousepad"));
    EXPECT_EQ(kestrun.kstr({"workspace", "save", "Desk"}).status, 0);

    // With the editor gone, restoring has to launch it again, and the moved logo shows that
    // existing windows are put back too.
    desktop.quit(editor);
    desktop.place(logo, {500, 500, 300, 300});
    // The workspace was saved as Desk, so this also checks that names are found regardless of
    // case.
    const auto restored = kestrun.kstr({"workspace", "restore", "desk"});
    EXPECT_EQ(restored.status, 0) << restored.errors;
    EXPECT_EQ(desktop.frame(logo), leftHalf);
    // The next line indexes both entries, so the test must stop here if there are not two.
    ASSERT_EQ(desktop.stacking().size(), 2u);
    // The relaunched editor has a new window id, so it is found as the window that is not the
    // logo.
    const auto launched = desktop.stacking()[desktop.stacking()[0] == logo ? 1 : 0];
    EXPECT_EQ(desktop.frame(launched), rightHalf);
}

// It stays larger than each half by less than the tolerance, so it counts as placed; it still ends on the
// display.
TEST(CommandLine, AWindowALittleLargerThanItsHalfEndsOnTheDisplay) {
    constexpr Size half{948, 528};
    constexpr double larger = 14;
    Desktop desktop;
    // Measures what the window manager adds around a window, by taking 300 by 200 off the frame of
    // a probe. The probe is destroyed when the lambda returns, before the tested window appears.
    const Size decoration = [&] {
        const TestWindow probe(desktop.x(), {});
        const Rect frame = desktop.frame(probe.id());
        return Size{frame.width - 300, frame.height - 200};
    }();
    // The minimum applies to the content without decoration, so the decoration is subtracted to
    // give a smallest frame of 962 by 542.
    const TestWindow window(desktop.x(), {.minimumSize = Size{half.width + larger - decoration.width,
                                                              half.height + larger - decoration.height}});
    KestrunProcess kestrun(desktop);

    EXPECT_EQ(kestrun.kstr({"right", "--app", "TestWindow"}).output, "Arranged 1 window(s)\n");
    // The window is moved left until it fits: 1920 - 948 - 14 = 958, so its right edge lies on the
    // display's edge and the gap there is given up.
    EXPECT_EQ(desktop.frame(window.id()), (Rect{1920 - half.width - larger, 8, half.width + larger, 1064}));
    EXPECT_EQ(kestrun.kstr({"bottom", "--app", "TestWindow"}).output, "Arranged 1 window(s)\n");
    // The same vertically: 1080 - 528 - 14 = 538, and 538 + 542 = 1080.
    EXPECT_EQ(desktop.frame(window.id()), (Rect{8, 1080 - half.height - larger, 1904, half.height + larger}));
}

// Each xterm is a process of its own, and together they are one application.
TEST(CommandLine, AnApplicationIsArrangedWithTheWindowsOfAllItsProcesses) {
    constexpr Rect upperLeft{8, 8, 948, 528}, upperRight{964, 8, 948, 528}, lower{8, 544, 1904, 528};
    Desktop desktop;
    std::vector<WindowID> terms;
    // The opening order differs from the order on screen, so the result shows that windows are
    // arranged by position: the second, the third, then the first.
    for (const double x : {1300., 50., 700.}) {
        terms.push_back(desktop.launch({"xterm"}));
        desktop.place(terms.back(), {x, 300, 500, 400});
    }
    KestrunProcess kestrun(desktop);
    // The place that holds each window, else its frame: a terminal keeps to whole rows and columns.
    const auto places = [&](const std::vector<WindowID>& order) {
        std::vector<Rect> found;
        for (const WindowID term : order) {
            Rect frame = desktop.frame(term);
            // A frame counts as its place if it has the same origin and doesn't reach beyond it.
            // Otherwise the frame itself is kept, which makes a failure readable.
            for (const Rect& place : {upperLeft, upperRight, lower})
                if (place.origin() == frame.origin() && place.intersection(frame) == frame) frame = place;
            found.push_back(frame);
        }
        return found;
    };
    const std::vector<Rect> inReadingOrder{upperLeft, upperRight, lower};

    // The process id of one terminal has to find the windows of all three.
    const auto pid = std::to_string(desktop.process(terms[2]).pid());
    for (const auto& text : {std::string("xterm"), std::string("debian-xterm"), pid})
        EXPECT_THAT(kestrun.kstr({"windows", "--app", text}).output, testing::EndsWith("\n3 window(s)\n"))
            << text;
    EXPECT_EQ(kestrun.kstr({"tile", "--app", "XTerm"}).output, "Arranged 3 window(s)\n");
    EXPECT_EQ(places({terms[1], terms[2], terms[0]}), inReadingOrder);

    // Now the windows stand at x = 150, 750 and 1350, so the opening order is also the reading
    // order.
    for (std::size_t i = 0; i < terms.size(); ++i)
        desktop.place(terms[i], {150 + 600 * static_cast<double>(i), 500, 400, 300});
    // The shortcut takes its application from the active window.
    desktop.activate(terms[1]);
    Input::key("ctrl+alt+g");
    EXPECT_EVENTUALLY(places(terms), inReadingOrder);
}

TEST(CommandLine, URLsReachTheRunningInstanceOrStartOne) {
    Desktop desktop;
    const auto window = desktop.launch({"xlogo"});
    desktop.activate(window);
    // The link is an argument of the first start, so it has to be carried out by the instance that
    // it starts.
    KestrunProcess kestrun(desktop, {.arguments = {"kestrun://right"}});
    kestrun.waitOutTrayNotice();
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);

    // The desktop entry that we ship, found as it is once installed.
    desktop.home().write(".local/share/applications/kestrun.desktop",
                         Files::read(KESTRUN_DESKTOP_ENTRY).value());
    // Builds the cache in which xdg-open can look up the handler of the link's scheme.
    ChildProcess::check({"update-desktop-database", desktop.home() / ".local/share/applications"});
    // The folder of the tested program comes first, so a command looked up by name finds this
    // build before an installed one.
    const auto path = concat("PATH=", std::filesystem::path(KestrunProcess::program).parent_path().string(),
                             ":", std::getenv("PATH"));
    const auto opened = ChildProcess::run({"xdg-open", "kestrun://left"}, {path});
    EXPECT_EQ(opened.status, 0) << opened.errors;
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);

    const auto tooLong =
        ChildProcess::run({KestrunProcess::program, "kestrun://left?app=" + std::string(70'000, 'a')});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.errors, "kestrun: the link is too long (at most 65534 bytes), so nothing was handed "
                              "over to the running instance\n");
    // The running instance still answers after the link that was refused.
    EXPECT_EQ(kestrun.kstr({"status"}).status, 0);

    // Handing the link over succeeds, hence status 0; the running instance reports the unknown
    // command in a toast.
    EXPECT_EQ(ChildProcess::run({KestrunProcess::program, "kestrun://nonsense"}).status, 0);
    desktop.waitForRole("toast");
    EXPECT_THAT(kestrun.log(), Not(HasSubstr("kestrun://left")));
}

TEST(CommandLine, ClientsThatTrickleOutALineDoNotKeepTheToolOut) {
    Desktop desktop;
    KestrunProcess kestrun(desktop);
    kestrun.allowInLog("bad request");
    const auto address = SocketAddress::of(desktop.home() / KestrunProcess::dataFolder / "kstr.sock").value();
    std::vector<FileDescriptor> crowd;
    // Each client opens a request and never ends its line, so the server is left waiting for the
    // rest of 64 requests.
    for (int i = 0; i < 64; ++i) {
        FileDescriptor client(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        ASSERT_EQ(::connect(client.get(), address.get(), address.size()), 0);
        ASSERT_EQ(::send(client.get(), "{", 1, MSG_NOSIGNAL), 1);
        crowd.push_back(std::move(client));
    }

    // A blank from each every two seconds, for as long as the tool waits for its turn.
    const auto start = std::chrono::steady_clock::now();
    ChildProcess tool({KestrunProcess::tool, "status"});
    // The 90 seconds only keep a failing test from hanging; the limit that counts is the 15
    // seconds checked below.
    while (!tool.exitStatus() && std::chrono::steady_clock::now() - start < std::chrono::seconds(90)) {
        // The server may already have closed a connection. The flags prevent a SIGPIPE and a
        // blocked send, and a failed send is of no interest.
        for (const auto& client : crowd) ::send(client.get(), " ", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    EXPECT_EQ(tool.exitStatus(), 0) << tool.errors();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    for (const auto& client : crowd) {
        std::array<char, 4096> reply{};
        const auto count = ::recv(client.get(), reply.data(), reply.size(), MSG_DONTWAIT);
        // recv gives -1 when there is no reply. Taken as zero, that makes an empty string and an
        // ordinary failure instead of a huge length.
        EXPECT_THAT(std::string(reply.data(), std::max<ssize_t>(count, 0)),
                    HasSubstr("Couldn't read the request"));
    }
}

TEST(Rules, PlaceTheFirstWindowOfAProgram) {
    Desktop desktop;
    const Rule rule{.id = Uuid::random(), .app = "org.xfce.mousepad", .action = PresetCommand::right};
    // Written before the program starts, so the rule is there when the window appears.
    desktop.home().write(KestrunProcess::dataFolder / "rules.json", Rules::encode({rule}));
    KestrunProcess kestrun(desktop);

    const auto window = desktop.launch({"mousepad"});
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
}

} // namespace
} // namespace kestrun
