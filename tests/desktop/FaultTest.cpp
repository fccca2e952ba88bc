// What goes wrong around Kestrun in a long day, and what must still hold afterwards.

#include "control/InstanceLock.h"
#include "core/files/Files.h"
#include "core/saved/Rule.h"
#include "core/saved/Workspace.h"
#include "core/text/Concat.h"
#include "core/text/Pieces.h"
#include "desktop/PointerTest.h"
#include "support/desktop/Tray.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace kestrun {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

// Each request goes in either through real input or through the command-line tool, and the outcome
// is read from the desktop and the files, not from inside the program.
struct Fault : PointerTest {
    using PointerTest::PointerTest;

    // Static and in need of no running Kestrun: plugBackIn calls it from a lambda that captures
    // nothing, and one test calls it after the program has ended, to see the status it then gives.
    static ChildProcess::Result kstr(ChildProcess::Arguments arguments) {
        return KestrunProcess::kstr(std::move(arguments));
    }

    // Returns once the panel has the input focus. Keys sent before that would still go to the
    // window that was in front.
    WindowID openWith(const std::string& keys, std::string_view role) const {
        Input::key(keys);
        return waitForKeyboard(role);
    }

    // A window can be on screen before it is given the keyboard, so both are waited for, one after
    // the other.
    WindowID waitForKeyboard(std::string_view role) const {
        const WindowID panel = desktop.waitForRole(role);
        waitUntil("the panel has the keyboard", [&] { return desktop.x().inputFocus() == panel; });
        return panel;
    }

    // Turns a point counted from the panel's top left corner into one on the screen. The frame is
    // read at the call, so the result also holds after the panel has been moved to another
    // monitor.
    Point in(WindowID panel, Point point) const {
        return desktop.frame(panel).offsetBy(point.x, point.y).origin();
    }
};

struct DiskFault : Fault {
    static inline const auto workspacesFile = KestrunProcess::dataFolder / "workspaces.json";

    /// Makes every save a long one, and far larger than the log.
    void storeLargeWorkspace() const {
        // The name alone takes 262144 bytes, four times the 65536 that a later test allows for one
        // file, so rewriting this workspace can't fit under that limit.
        const Workspace large{.id = Uuid::random(), .name = std::string(1 << 18, 'x')};
        desktop.home().write(workspacesFile, WorkspaceFile::encode({large}));
    }

    // The socket and the lock belong to a running program and come and go with it. Without them,
    // what remains is the saved data and whatever an interrupted save has left.
    std::vector<std::string> files() const {
        auto names = desktop.home().list(KestrunProcess::dataFolder);
        std::erase_if(names, [](const auto& name) {
            return name.ends_with(".sock") || name == InstanceLock::fileName;
        });
        return names;
    }

    // Read from the disk and not through the tool, so that it also works right after the program
    // has been killed.
    std::vector<Workspace> stored() const {
        return WorkspaceFile::decode(desktop.home().read(workspacesFile)).value();
    }

    /// Leaves the program stopped at a moment when it has begun a file and not yet put it in place.
    void stopInsideASave() {
        // A save is recognised by a name that wasn't there before: with {a.json} noted, {a.json,
        // b} counts as a save under way, while a name that merely disappears does not.
        // std::ranges::includes needs both lists sorted in the same way.
        const auto before = files();
        const auto isSaving = [&] { return !std::ranges::includes(before, files()); };
        ChildProcess& process = kestrun->process();
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            // There is no pause between looks, since the new file may exist for a very short time.
            if (!isSaving()) continue;
            process.signal(SIGSTOP);
            siginfo_t stopped{};
            // SIGSTOP takes effect a little after it is sent, so this waits until the process has
            // really stopped. WEXITED keeps the wait from hanging if the process has ended
            // instead, and WNOWAIT leaves the status to be collected by a later wait.
            waitid(P_PID, static_cast<id_t>(process.pid()), &stopped, WSTOPPED | WEXITED | WNOWAIT);
            // The save may have been finished between the look and the stop. Now that nothing
            // moves, a second look decides; if the file is gone, the program goes on and the next
            // save is tried.
            if (isSaving()) return;
            process.signal(SIGCONT);
        }
        throw std::runtime_error("no save was caught");
    }

    // Changes the limit of the running process from outside. The hard limit stays infinite, as an
    // ordinary process may raise its soft limit up to the hard one but not beyond it.
    void limitFileSize(rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(prlimit(kestrun->process().pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }
};

// Each round saves in a loop, freezes the program in the middle of a save and kills it there, then
// compares the file with the names that were reported as saved.
TEST_F(DiskFault, KilledDuringASaveItLosesNothingConfirmedAndLeavesNoLitter) {
    storeLargeWorkspace();
    for (const char* round : {"a", "b", "c"}) {
        start();
        // The shell gets the tool as $0 and the round as $1, and saves a0, a1, a2 and so on. A
        // name is echoed after its save has succeeded, and the tool's own words go to the error
        // stream, so the output holds confirmed names alone. The letter keeps the rounds' names
        // apart.
        ChildProcess saver({"sh", "-c",
                            R"(i=0; while "$0" workspace save $1$i >&2; do echo $1$i; i=$((i+1)); done)",
                            KestrunProcess::tool, round});
        // Without a confirmed name the comparison below would have nothing to compare.
        waitUntil("a save is confirmed", [&] { return !saver.output().empty(); });
        stopInsideASave();
        kestrun->kill();
        // With Kestrun gone the next save fails, which ends the loop. After that the output can't
        // grow any more.
        saver.wait();

        const std::string confirmed = saver.output();
        // The save that was cut off may or may not be in the file; what was confirmed has to be.
        for (const auto name : split(confirmed, "\n"))
            EXPECT_THAT(stored(), Contains(Field(&Workspace::name, std::string(name))));
        EXPECT_EQ(kestrun->storedSettings(), settings);
    }
    // A killed round may leave a begun file behind. It has to be gone once the program has started
    // again and completed a save.
    start();
    EXPECT_EQ(kstr({"workspace", "save", "last"}).status, 0);
    EXPECT_THAT(files(), Each(EndsWith(".json")));
}

TEST_F(DiskFault, ASaveThatFindsNoRoomSaysWhyAndLeavesTheFileAndTheListAsTheyWere) {
    storeLargeWorkspace();
    start();
    kestrun->allowInLog("failed to save");
    // Set after the start, as it needs a process to apply to. A write past the limit gives EFBIG,
    // the "File too large" of the message below, as long as the process doesn't let SIGXFSZ end
    // it.
    limitFileSize(1 << 16);
    const auto refused = kstr({"workspace", "save", "Desk"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, "Couldn't save \"Desk\" (File too large)\n");
    EXPECT_EQ(stored().size(), 1u);
    EXPECT_THAT(files(), Each(EndsWith(".json")));
    // The file was looked at above; this asks the running program, whose own list must not have
    // kept the refused workspace either.
    EXPECT_THAT(kstr({"workspace", "list"}).output,
                AllOf(HasSubstr("1 workspace(s)"), Not(HasSubstr("Desk"))));

    // The same process has to recover without a restart. The exact list also shows that the
    // refused "Desk" doesn't slip in with the next successful save.
    limitFileSize(RLIM_INFINITY);
    EXPECT_EQ(kstr({"workspace", "save", "Other"}).status, 0);
    EXPECT_THAT(stored(), ElementsAre(Field(&Workspace::name, std::string(1 << 18, 'x')),
                                      Field(&Workspace::name, "Other")));
}

TEST_F(DiskFault, ASaveThatTheNextStartCouldNotReadIsRefusedAndEverySavedWorkspaceComesBack) {
    // Full but for a few bytes, as after many saves of many windows.
    std::vector<Workspace> full{{.id = Uuid::random()}};
    // Encoding with an empty name gives the size of everything else, and each 'x' adds one byte.
    // If the rest took 150 bytes, the name would get the largest size less 200, and the file would
    // end up 50 bytes short of the limit, too few for another workspace.
    full[0].name.resize(Files::largestFile - 50 - WorkspaceFile::encode(full).size(), 'x');
    desktop.home().write(workspacesFile, WorkspaceFile::encode(full));
    start();
    kestrun->allowInLog("failed to save");
    const auto refused = kstr({"workspace", "save", "New 0"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors,
              "Couldn't save \"New 0\" (the workspaces file would pass 4 MiB; remove some workspaces)\n");

    // The old process is ended first, so that the list can come from nowhere but the file.
    kestrun.reset();
    start();
    EXPECT_THAT(kstr({"workspace", "list"}).output, HasSubstr("1 workspace(s)"));
    EXPECT_THAT(files(), Each(EndsWith(".json")));
}

TEST_F(DiskFault, WithoutADataFolderItSaysWhyAndDoesNotStart) {
    // Without the lock in it, a second start would take the sockets of the first.
    desktop.home().write(KestrunProcess::dataFolder, "in the way");
    // Run directly and not through start(), since here the program is expected to end by itself.
    const auto result = ChildProcess::run({KestrunProcess::program});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors,
              concat("kestrun: the data folder ", (desktop.home() / KestrunProcess::dataFolder).native(),
                     " is not a folder\n"));
    // The obstacle is somebody's file and must be neither replaced nor emptied.
    EXPECT_EQ(desktop.home().read(KestrunProcess::dataFolder), "in the way");
}

struct WindowManagerFault : Fault {};

TEST_F(WindowManagerFault, WhileItIsFrozenNothingIsReportedAsDone) {
    start();
    // Otherwise the notice about the tray could be taken for the toast that is waited for further
    // down.
    kestrun->waitOutTrayNotice();
    // Saved while the window manager still answers, so that the later restore has something to ask
    // for.
    ASSERT_EQ(kstr({"workspace", "save", "Desk"}).status, 0);
    desktop.windowManager().freeze();
    const ChildProcess::Arguments requests[] = {
        {"right"}, {"left"}, {"tile"}, {"workspace", "restore", "Desk"}, {"undo"}};
    for (const auto& request : requests) {
        const auto reply = kstr(request);
        // The tool has to wait for the outcome and report the failure; a request that was merely
        // sent is no success.
        EXPECT_EQ(reply.status, 1) << request.front();
        EXPECT_THAT(reply.errors, HasSubstr("Could not verify window placement")) << request.front();
    }
    // A key press has no exit status, so here the failure has to show as a toast.
    Input::key("ctrl+alt+Left");
    desktop.waitForRole("toast");

    desktop.windowManager().thaw();
    EXPECT_EVENTUALLY(desktop.frame(window), home) << "what was asked of it is done late, the undo last";
    // The tool is run again at each try, until the window manager has caught up and a placement
    // can be verified.
    EXPECT_EVENTUALLY(kstr({"right"}).status, 0);
    // Repeating the command may go on to another width, and the number of tries above is unknown.
    // The right edge is the same for each width, so it alone is compared.
    EXPECT_EQ(desktop.frame(window).maxX(), rightHalf.maxX());
}

TEST_F(WindowManagerFault, AfterItsRestartKeysRulesAndTheToolWorkAgain) {
    // Sends windows of this program to the right half as they open. One such window exists before
    // the start and another is opened after the window manager's return.
    const Rule rule{.id = Uuid::random(), .app = "TestWindow", .action = PresetCommand::right};
    desktop.home().write(KestrunProcess::dataFolder / "rules.json", Rules::encode({rule}));
    const TestWindow older(desktop.x(), {});
    start();

    desktop.windowManager().kill();
    EXPECT_EQ(kstr({"left"}).status, 1);
    // IceWM leaves the keyboard with no window at all, and then no key reaches anyone.
    xcb_set_input_focus(desktop.x().xcb(), XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    // The focus request has to reach the server before the key is pressed, or the key would still
    // find no window to go to.
    desktop.x().sync();
    Input::key("ctrl+alt+Left");
    desktop.waitForRole("alert");

    desktop.windowManager().start();
    EXPECT_EVENTUALLY(desktop.shows("alert"), false) << "the notice that no window manager runs";
    const TestWindow newer(desktop.x(), {});
    EXPECT_EVENTUALLY(desktop.frame(newer.id()), rightHalf);
    // The older window was there all along. A returning window manager must not make it look like
    // a new one to which the rule applies.
    EXPECT_NE(desktop.frame(older.id()), rightHalf);

    // The new window took the front, so the key needs this one to be made active again.
    desktop.activate(window);
    Input::key("ctrl+alt+Left");
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);
    EXPECT_EQ(kstr({"right"}).status, 0);
    EXPECT_EQ(desktop.frame(window), rightHalf);
}

struct ClosingWindows : Fault {};

TEST_F(ClosingWindows, InTheMiddleOfATileTheOthersAreStillPlacedAndUndone) {
    std::list<TestWindow> doomed;
    // Built in place in a list, whose elements are never moved while it grows, so the windows
    // needn't be movable.
    for (int count = 0; count < 3; ++count) doomed.emplace_back(desktop.x(), TestWindow::Options{});
    start();

    // The windows close after Kestrun has asked to move them, and before that is carried out.
    const XClient spy;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    desktop.windowManager().freeze();
    // Requests to a window manager are sent as client messages to the root window. A second client
    // that selects this event mask there sees them too, even while the window manager itself is
    // frozen.
    xcb_change_window_attributes(spy.xcb(), spy.root(), XCB_CW_EVENT_MASK, &mask);
    spy.sync();
    // Left running in the background, as it can't finish before the window manager is thawed.
    ChildProcess tile({KestrunProcess::tool, "tile", "--all"});
    waitUntil("the first move is asked for", [&] {
        const auto event = owned(xcb_poll_for_event(spy.xcb()));
        // The top bit marks an event that a client has sent: a client message, type 33, arrives
        // here as 161, and the mask makes it 33 again. Other events are taken off the queue and
        // passed over.
        return event && (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE;
    });
    doomed.clear();
    desktop.windowManager().thaw();

    ASSERT_TRUE(tile.wait());
    // A quarter of the screen, as four windows were there when the tile was worked out: 8 + 948 +
    // 8 + 948 + 8 = 1920 across and 8 + 528 + 8 + 528 + 8 = 1080 down. Which quarter it gets
    // doesn't matter here.
    EXPECT_EVENTUALLY(desktop.frame(window).size(), Size{948, 528});
    kstr({"undo"});
    EXPECT_EVENTUALLY(desktop.frame(window), home);
    EXPECT_THAT(kstr({"tile", "--all"}).output, HasSubstr("Arranged 1 window(s)"));
}

TEST_F(ClosingWindows, InTheMiddleOfADragNothingElseMovesAndTheNextDragWorks) {
    const WindowID doomed = desktop.launch({"xlogo"});
    desktop.place(doomed, {900, 200, 400, 300});
    start();
    // Returns with the button and Shift still down and the overlay on screen, so the caller
    // decides how the drag ends.
    const auto dragToTheRight = [this](WindowID dragged) {
        startDragging(dragged);
        Input::keyDown("shift");
        Input::glideTo({1400, 500});
        desktop.waitForRole("overlay");
    };
    // The button goes up first, so that Shift is still held at the moment of the drop.
    const auto drop = [] {
        Input::release();
        Input::keyUp("shift");
    };

    dragToTheRight(doomed);
    desktop.quit(doomed);
    // The pointer goes on after the window has gone, so motion and a drop arrive for a drag that
    // has lost its window.
    Input::glideTo({1500, 600});
    drop();
    expectNothingLeftBehind(window);
    EXPECT_EQ(desktop.frame(window), home);

    // The same gesture on a living window shows that no state of the broken drag is left.
    dragToTheRight(window);
    drop();
    EXPECT_EVENTUALLY(desktop.frame(window), rightHalf);
}

TEST_F(ClosingWindows, InTheMiddleOfARestackTheOthersEndUpInOrder) {
    std::list<TestWindow> doomed;
    // Six windows between the front ones and the hindmost make the restack long enough to be
    // caught halfway.
    for (int count = 0; count < 6; ++count) doomed.emplace_back(desktop.x(), TestWindow::Options{});
    const WindowID second = desktop.launch({"xlogo"});
    const WindowID first = desktop.launch({"xlogo"});
    desktop.activate(first);
    settings.panelKeepOpen = true;
    start();
    const WindowID panel = openWith("ctrl+alt+space", "layout-panel");
    const auto stacking = [&] {
        auto windows = desktop.stacking();
        std::erase(windows, panel);
        return windows;
    };

    // The hindmost window is raised first.
    Input::key("alt+Down");
    // The first raise takes the window away from the back. If the whole restack was quicker than
    // this look, the second condition ends the wait, as by then `second` is in front.
    waitUntil("the restack has begun",
              [&] { return stacking().back() != window || stacking().front() == second; });
    doomed.clear();
    EXPECT_EVENTUALLY(stacking(), ElementsAre(second, first, window));
    EXPECT_EVENTUALLY(desktop.x().inputFocus(), panel);
}

/// Two monitors with the pointer on the one that is about to be unplugged, which may be the primary one.
struct UnpluggedMonitor : Fault, testing::WithParamInterface<bool> {
    static constexpr Rect stays{0, 0, 1920, 1080};

    UnpluggedMonitor() : Fault({3840, 1080}) {
        // The order in the list decides which monitor is the primary one, so reversing it puts the
        // one that goes first.
        if (GetParam()) std::ranges::reverse(monitors);
        desktop.setMonitors(monitors);
        desktop.place(window, home);
        // The second monitor spans 1920 to 3840, so the pointer is on the one that will go and
        // panels open there.
        Input::moveTo({3000, 500});
        settings.panelKeepOpen = true;
        start();
    }

    void unplug() { desktop.setMonitors({{"stays", stays}}); }

    void plugBackIn() {
        desktop.setMonitors(monitors);
        // The X server may know the monitors before Kestrun does, so the program itself is asked.
        waitUntil("Kestrun sees both monitors", [] {
            return kstr({"status", "--json"}).output.find(R"("screens":"2")") != std::string::npos;
        });
    }

    void unplugUnder(WindowID panel) {
        // Had the panel opened on the monitor that stays, unplugging the other would prove
        // nothing.
        ASSERT_GE(desktop.frame(panel).x, stays.maxX());
        unplug();
        const auto isInside = [](const Rect& frame) {
            // A frame equals its intersection with the monitor when no part of it sticks out. An
            // empty frame is refused, as it is no sign of a visible panel.
            return !frame.isEmpty() && stays.intersection(frame) == frame;
        };
        ASSERT_EVENTUALLY(desktop.frame(panel), testing::Truly(isInside));
    }

    std::vector<Desktop::Monitor> monitors{{"stays", stays}, {"goes", {1920, 0, 1920, 1080}}};
};

TEST_P(UnpluggedMonitor, TheLayoutPanelComesBackAndListsTheMonitorThatIsLeft) {
    unplugUnder(openWith("ctrl+alt+space", "layout-panel"));
    Input::key("a");
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);
}

TEST_P(UnpluggedMonitor, TheMiniPaletteComesBackAndPlacesOnTheMonitorThatIsLeft) {
    // Counted from the palette's corner; in() adds the place where the palette is after its
    // rescue.
    constexpr Point leftHalfTile{40, 52};
    const WindowID palette = openWith("ctrl+alt+p", "mini-palette");
    unplugUnder(palette);
    Input::click(in(palette, leftHalfTile));
    EXPECT_EVENTUALLY(desktop.frame(window), leftHalf);
}

TEST_P(UnpluggedMonitor, TheSettingsWindowComesBack) {
    const Rect panel = desktop.frame(openWith("ctrl+alt+space", "layout-panel"));
    const Point gear{panel.maxX() - 50, panel.y + 26};
    Input::click(gear);
    unplugUnder(waitForKeyboard("settings"));
}

// The window manager rescues a panel from a monitor that goes by moving it, which is no move of the user's
// to be remembered.
TEST_P(UnpluggedMonitor, OnceItIsBackThePanelAndTheToastOpenOnTheMonitorUnderThePointer) {
    const WindowID shown = openWith("ctrl+alt+space", "layout-panel");
    // A person unplugs it a while after the panel has opened, when the panel no longer takes a move for the
    // window manager's answer to its placing.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    unplugUnder(shown);
    Input::key("Escape");
    ASSERT_EVENTUALLY(desktop.shows("layout-panel"), false);
    plugBackIn();

    // With the rescue remembered as a move, the panel could open in the wrong place on one of the
    // two. It has to be centred, within a pixel for rounding, and entirely inside.
    for (const auto& [name, monitor] : monitors) {
        Input::moveTo({monitor.midX(), monitor.midY()});
        const Rect panel = desktop.frame(openWith("ctrl+alt+space", "layout-panel"));
        EXPECT_NEAR(panel.midX(), monitor.midX(), 1) << name;
        EXPECT_EQ(monitor.intersection(panel), panel) << name;
        Input::key("Escape");
        ASSERT_EVENTUALLY(desktop.shows("layout-panel"), false);

        // Nothing has been arranged, so there is nothing to undo.
        Input::key("ctrl+alt+z");
        const auto isCentredOnTheMonitor = [&](const Rect& toast) {
            return !toast.isEmpty() && std::abs(toast.midX() - monitor.midX()) <= 1 &&
                   monitor.intersection(toast) == toast;
        };
        EXPECT_EVENTUALLY(desktop.frame(desktop.waitForRole("toast")), testing::Truly(isCentredOnTheMonitor))
            << name;
    }
}

TEST_P(UnpluggedMonitor, TheRangeSelectorLetsGo) {
    openWith("ctrl+alt+r", "range-selector");
    unplug();
    // The selector is not expected to come back: it has to go and leave the window as it was.
    expectNothingLeftBehind(window);
}

INSTANTIATE_TEST_SUITE_P(Unplugging, UnpluggedMonitor, testing::Bool(),
                         [](const auto& info) { return info.param ? "Primary" : "Secondary"; });

TEST_F(Fault, TheIconGoesIntoATrayThatStartsLateAndIntoItsSuccessor) {
    start();
    {
        // The icon must find a tray that appears after the program. Opening its menu shows that it
        // got there and answers.
        Tray tray(desktop);
        tray.openMenu();
        // Closing the menu by a click elsewhere keeps the next click on the icon from being a double one.
        Input::click({1500, 900});
    }
    // A tray holds this selection while it runs. The next one starts after it is free, so the icon
    // really has to change over.
    waitUntil("the tray has gone", [&] { return !desktop.x().hasOwner("_NET_SYSTEM_TRAY_S0"); });

    constexpr int quit = -1;
    Tray(desktop).choose({quit});
    EXPECT_EQ(kestrun->process().wait(), 0);
}

TEST_F(Fault, WhenTheDisplayGoesItEndsAndDoesNotHinderTheNextStart) {
    // Qt ends the process on the spot, so nothing gets to be freed.
    const ScopedVariable leaks("ASAN_OPTIONS", "detect_leaks=0");
    start();
    // Qt complains of whatever it happened to be doing.
    kestrun->allowInLog("");
    kestrun->expectStatus(1);
    openWith("ctrl+alt+space", "layout-panel");
    desktop.server().signal(SIGTERM);
    EXPECT_EQ(kestrun->process().wait(), 1);
    EXPECT_THAT(kestrun->log(), AllOf(HasSubstr("X11 connection broke"), Not(HasSubstr("Sanitizer"))));
    // The program has gone, and the tool must say so with a status of its own.
    EXPECT_EQ(kstr({"status"}).status, 3);

    // Put together before the second desktop exists, so it is the first one's folder. The
    // successor therefore meets whatever the ended process has left there, such as its lock or
    // sockets.
    const auto dataHome = concat("XDG_DATA_HOME=", std::getenv("XDG_DATA_HOME"));
    const Desktop next;
    const KestrunProcess successor(next, {.settings = std::nullopt, .environment = {dataHome}});
    EXPECT_EQ(ChildProcess::run({KestrunProcess::tool, "status"}, {dataHome}).status, 0);
}

} // namespace
} // namespace kestrun
