/*
 * Runs command line requests against a simulated desktop and compares the replies, the window
 * frames and the stored workspaces. Most tests write a command as text, which kstr() parses and
 * passes to handle(), which gives it to the handler and returns its reply. Requests that the
 * parser is not to see first, or that come without leave to overwrite, go to handle() directly.
 * The handler works on the fixture's own engine, so a test can prepare groups and windows there
 * and see what a command did to them.
 */
#include "control/CLIHandler.h"

#include "core/base/Version.h"
#include "core/cli/CLIParser.h"
#include "core/text/Pieces.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace kestrun {

// GoogleTest finds this by looking in the namespace of CLIResponse, so it must stay outside the
// unnamed namespace. It makes a failed comparison show the message and the items.
void PrintTo(const CLIResponse& response, std::ostream* out) {
    *out << (response.ok ? "ok: " : "failed: ") << response.message << ' '
         << testing::PrintToString(response.items);
}

namespace {

using testing::ElementsAre;
using Items = std::vector<CLIResponse::Item>;

constexpr auto success = CLIResponse::success;
constexpr auto failure = CLIResponse::failure;
// The starting frame of windows that a test expects to stay put or to come back. It matches no
// half or third of the main display, so an unwanted placement shows.
constexpr Rect untouched{100, 100, 600, 400};

struct CLIHandlerTest : EngineFixture {
    // Without gaps the expected frames are plain fractions of the display, such as 1440 / 2 = 720.
    CLIHandlerTest() { settings.setGap(0); }

    CLIResponse handle(const CLIRequest& request, bool allowOverwrite = true) {
        // This text comes back if the handler has not replied by the time handle() returns. The
        // callback writes to this local variable, so a request that is answered later must not go
        // through here; the test of a waiting restore calls the handler itself.
        auto reply = failure("no reply yet");
        handler.handle(request, allowOverwrite, [&](const CLIResponse& response) { reply = response; });
        return reply;
    }

    CLIResponse kstr(std::string_view line) {
        // Words are split at single spaces without regard to quotes, so a name in a test command
        // can't contain a space. A line that doesn't parse to a request makes std::get throw,
        // which fails the test.
        const auto words = split(line, " ");
        return handle(std::get<CLICommands::Request>(CLIParser::parse({words.begin(), words.end()})).request);
    }

    std::vector<std::string> titles(std::string_view line) {
        std::vector<std::string> list;
        // A reply without items, such as a failure, gives an empty list, while an item without a
        // title throws.
        for (const auto& item : kstr(line).items.value_or(Items{})) list.push_back(item.at("title"));
        return list;
    }

    void addGroup(const std::string& name, const std::vector<std::string>& bundleIDs) {
        // This is a copy, so the name and the bundle IDs reach the store only through update()
        // below.
        auto group = engine.groups.add().group;
        group.name = name;
        group.bundleIDs = bundleIDs;
        engine.groups.update(group);
    }

    CLIHandler handler{arranger, engine.groups, engine.workspaces, engine.workspaceService};
};

TEST_F(CLIHandlerTest, WithoutThePermissionOnlyTheStoresAreListed) {
    auto& window = desktop.addWindow("Editor", untouched);
    addGroup("Dev", {"org.example.Mail", "org.example.Editor"});
    // Saved while access is still granted, because "ws save" is among the commands refused below.
    kstr("ws save Desk --no-launch");
    const std::string version(programVersion());
    EXPECT_EQ(kstr("status").message, "Kestrun " + version + ": running");

    desktop.trusted = false;
    EXPECT_EQ(kstr("status"),
              (CLIResponse{true, "Kestrun " + version + ": Accessibility access is not granted",
                           Items{{{"version", version},
                                  {"accessibility", "false"},
                                  {"groups", "1"},
                                  {"workspaces", "1"},
                                  {"screens", "1"}}}}));
    EXPECT_EQ(
        kstr("groups"),
        (CLIResponse{
            true, "1 group(s)",
            Items{{{"name", "Dev"}, {"apps", "org.example.Mail,org.example.Editor"}, {"running", "1"}}}}));
    EXPECT_EQ(kstr("ws"),
              (CLIResponse{true, "1 workspace(s)",
                           Items{{{"name", "Desk"}, {"windows", "1"}, {"launchMissingApps", "false"}}}}));
    // Each of these has to read or move windows. The permission is checked before the names:
    // "--app Nobody" gets the same answer as the rest, not that no such app runs.
    for (const auto* line :
         {"windows", "left --app Nobody", "tile", "undo", "ws save New", "ws restore Desk"})
        EXPECT_EQ(
            kstr(line),
            failure(
                "Accessibility access is not granted (System Settings › Privacy & Security › Accessibility)"))
            << line;
    // The "left", "tile" and "undo" commands above must not have moved anything on their way to
    // being refused.
    EXPECT_EQ(window.frame, untouched);
}

TEST_F(CLIHandlerTest, FindsAnAppByPidThenIdentifierThenNameThenFragment) {
    // The order of adding matters: "Notes Pro" comes before "Notes", so a search that took the
    // first fragment would answer "NOTES" with the wrong app. "b.mail" is the name of one app and
    // the identifier of the next, in another case.
    desktop.addWindow(desktop.addApp("Notes Pro", "a.pro"), untouched, "pro");
    desktop.addWindow(desktop.addApp("Notes", "a.notes"), untouched, "notes");
    desktop.addWindow(desktop.addApp("b.mail", std::nullopt), untouched, "namesake");
    desktop.addWindow(desktop.addApp(std::nullopt, "b.Mail"), untouched, "mail");
    desktop.addWindow(desktop.addApp("987654", "a.digits"), untouched, "digits");
    auto& dock = desktop.addApp("Dock", "a.dock");
    // An app that isn't regular is found by its pid alone; its name is refused further down.
    dock.isRegular = false;
    desktop.addWindow(dock, untouched, "dock");
    desktop.addWindow(desktop.ownApp());

    // "NOTES" is a whole name and beats the fragment in "Notes Pro", while "ote" is only a
    // fragment and takes the first match. "B.MAIL" goes to the identifier rather than the
    // namesake. "987654" looks like a pid, but no process here is meant to have it, so it falls
    // through to the name. A pid may carry a plus sign.
    const std::pair<std::string, const char*> cases[] = {{"NOTES", "notes"},
                                                         {"ote", "pro"},
                                                         {"B.MAIL", "mail"},
                                                         {"987654", "digits"},
                                                         {concat('+', dock.pid), "dock"}};
    for (const auto& [text, title] : cases)
        EXPECT_THAT(titles("windows --app " + text), ElementsAre(title)) << text;
    // The program's own process is not a target even when its pid is given.
    for (const auto& text : {std::string("Dock"), concat(desktop.ownPid())})
        EXPECT_EQ(kstr("windows --app " + text), failure("No running app named \"" + text + '"'));
}

TEST_F(CLIHandlerTest, ListsWindowsByAppNameUnlessATargetGivesTheOrder) {
    desktop.screens.addSecondary();
    // The fractions are there for the frame text below: each number is cut towards zero, so 1500.9
    // becomes 1500 and -0.9 becomes 0 without a minus sign.
    auto& far = desktop.addWindow("Zed", {1500.9, -0.9, 600.5, 400}, "far");
    desktop.addWindow("Mail", untouched, "hidden").minimized = true;
    desktop.addWindow("Atlas", untouched, "near");
    addGroup("Dev", {"org.example.Mail", "org.example.Zed"});

    // A plain listing sorts by app name, Atlas before Zed, and leaves out the minimized window.
    // With --all the windows come in the order they were added here, and with a group in the order
    // of its bundle IDs, Mail before Zed. Both of these include the minimized one.
    EXPECT_THAT(titles("windows"), ElementsAre("near", "far"));
    EXPECT_THAT(titles("windows --all"), ElementsAre("far", "hidden", "near"));
    EXPECT_THAT(titles("windows --group dev"), ElementsAre("hidden", "far"));
    EXPECT_EQ(kstr("windows --app Zed"), (CLIResponse{true, "1 window(s)",
                                                      Items{{{"app", "Zed"},
                                                             {"bundleID", "org.example.Zed"},
                                                             {"pid", concat(far.pid())},
                                                             {"title", "far"},
                                                             {"frame", "1500,0,600,400"},
                                                             {"minimized", "false"},
                                                             {"screen", "HDMI-1"}}}}));
    EXPECT_THAT(kstr("windows --app Mail").items.value().at(0),
                testing::IsSupersetOf(CLIResponse::Item{{"minimized", "true"}, {"screen", "main"}}));
}

TEST_F(CLIHandlerTest, AnAppOfSeveralProcessesIsTakenWhole) {
    auto& one = desktop.addWindow(desktop.addProcess("Term"), untouched, "one");
    auto& two = desktop.addWindow(desktop.addProcess("Term"), untouched, "two");
    auto& three = desktop.addWindow(desktop.addProcess("Term"), untouched, "three");
    // Makes the second window the frontmost of its app before Editor comes in front of them all,
    // so neither the first nor the last window of Term would be the right choice.
    desktop.focus(two);
    desktop.addWindow("Editor", untouched, "editor");

    // A pid picks the whole app too, not just the process that it belongs to.
    for (const auto& text : {std::string("term"), std::string("ORG.EXAMPLE.TERM"), concat(three.pid())})
        EXPECT_THAT(titles("windows --app " + text), ElementsAre("one", "two", "three")) << text;
    EXPECT_THAT(titles("windows"), ElementsAre("editor", "one", "two", "three"));

    // Not in front, it is its frontmost window that is placed.
    EXPECT_EQ(kstr("place --app Term --grid 2x1 --from 1,0"), success("Arranged 1 window(s)"));
    // The right one of two columns: 1440 / 2 = 720 for both the left edge and the width, below a
    // menu bar of 25 points.
    EXPECT_EQ(two.frame, (Rect{720, 25, 720, 875}));
    EXPECT_EQ(one.frame, untouched);
    EXPECT_EQ(three.frame, untouched);
    EXPECT_EQ(kstr("tile --app Term"), success("Arranged 3 window(s)"));

    addGroup("Shells", {"org.example.Term", "org.example.Absent"});
    // Three processes of one bundle ID count as one running app, and the absent app adds nothing.
    EXPECT_EQ(kstr("groups").items.value().at(0).at("running"), "1");
}

TEST_F(CLIHandlerTest, ArrangesAndUndoes) {
    auto& other = desktop.addWindow("Mail", untouched);
    auto& front = desktop.addWindow("Editor", untouched);

    EXPECT_EQ(kstr("left"), success("Arranged 1 window(s)"));
    EXPECT_EQ(front.frame, (Rect{0, 25, 720, 875}));
    // Repeating the command narrows the window from a half to a third of the display, 1440 / 3 =
    // 480.
    kstr("left");
    EXPECT_EQ(front.frame.width, 480);

    EXPECT_EQ(kstr("tile --all --area 0,100,1200,500"), success("Arranged 2 window(s)"));
    // Two windows share the 1200 points of the given area, 600 each at its full height of 500.
    EXPECT_EQ(other.frame.size(), (Size{600, 500}));
    EXPECT_EQ(kstr("undo"), success("Restored 2 window(s) to where they were"));
    EXPECT_EQ(other.frame, untouched);

    // Wider than the 720 points of a half, so the window can't take the frame asked for. That
    // still counts as success, but the message has to name the app.
    other.minimumSize = {1000, 0};
    const auto misfit = kstr("right --app Mail");
    EXPECT_TRUE(misfit.ok);
    EXPECT_THAT(misfit.message, testing::HasSubstr("Mail"));

    desktop.screens.addSecondary();
    EXPECT_EQ(kstr("next-screen --app Editor"), success("Arranged 1 window(s)"));
    // The second display begins where the main one ends, at 1440.
    EXPECT_GE(front.frame.x, 1440);
}

TEST_F(CLIHandlerTest, PlacesByTitleAndDisplay) {
    desktop.screens.addSecondary();
    auto& notes = desktop.addWindow("Editor", untouched, "My Notes");
    auto& front = desktop.addWindow("Editor", untouched, "main.cpp");
    // Naming a window by its title places it even when it is minimized, and the frontmost window
    // of the same app is left alone.
    notes.minimized = true;

    // The cases build on each other. The first moves the window to HDMI-1, and the second names no
    // display, so it must stay there: 1440 + 1920 / 2 = 2400. The last two show that the main
    // display answers to "main" and to its own name.
    const std::pair<const char*, Rect> cases[] = {{"--screen HDMI-1", {2400, 0, 960, 1080}},
                                                  {"", {2400, 0, 960, 1080}},
                                                  {"--screen main", {720, 25, 720, 875}},
                                                  {"--screen eDP-1", {720, 25, 720, 875}}};
    for (const auto& [screen, frame] : cases) {
        EXPECT_TRUE(kstr(concat("place --grid 2x1 --from 1,0 --title NOTES ", screen)).ok) << screen;
        EXPECT_EQ(notes.frame, frame) << screen;
    }
    EXPECT_EQ(front.frame, untouched);
    // Display names are matched by case, unlike titles, apps and groups.
    EXPECT_EQ(kstr("place --grid 1x1 --from 0,0 --screen hdmi-1"),
              failure("Display \"hdmi-1\" not found (available: main, HDMI-1)"));
}

TEST_F(CLIHandlerTest, SaysWhyNothingWasDone) {
    // Has to come before the first window is added, since any app in front would change the
    // answer.
    EXPECT_EQ(kstr("tile"), failure("No frontmost app"));
    desktop.addWindow("Editor");
    // The group exists but none of its apps runs, which is a different answer from a group that
    // isn't found.
    addGroup("Idle", {"org.example.Mail"});
    const std::pair<const char*, const char*> cases[] = {
        {"undo", "Nothing to undo"},
        {"next-screen", "No other display"},
        {"left --group Idle", "No windows to arrange"},
        {"place --grid 1x1 --from 0,0 --group Idle", "No windows to arrange"},
        {"place --grid 1x1 --from 0,0 --title x", "No window with \"x\" in its title"},
        {"tile --group Dev", "Group \"Dev\" not found (run kstr groups to see them)"},
        {"ws restore Dev", "Workspace \"Dev\" not found (run kstr workspace list to see them)"},
        // A name from outside can't turn the words after it round.
        {"tile --group \u202E", "Group \" \" not found (run kstr groups to see them)"},
        {"left --app \u2067x", "No running app named \" x\""},
    };
    for (const auto& [line, message] : cases) EXPECT_EQ(kstr(line), failure(message)) << line;

    // A name quoted in a message is cut to 48 characters with an ellipsis after them, so 5000
    // letters can't flood the terminal.
    EXPECT_EQ(kstr("ws restore " + std::string(5000, 'W')),
              failure("Workspace \"" + std::string(48, 'W') +
                      "…\" not found (run kstr workspace list to see them)"));

    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(kstr("left --app x"), failure("起動中のアプリ「x」は見つかりません"));
}

TEST_F(CLIHandlerTest, RefusesAreasAndGridsThatNoScreenCanHold) {
    auto& window = desktop.addWindow("Editor");
    // These go to the handler without the parser, so it is the handler's own check that is tried.
    // After the values that are not finite and the sizes that are not positive come finite ones:
    // an origin far off, a right edge at 32,800, and a width of 60,000.
    for (const Rect area : {Rect{NAN, 0, 800, 600},
                            {0, 0, 800, INFINITY},
                            {0, 0, 0, 600},
                            {900, 0, -800, 600},
                            {0, -1e300, 800, 600},
                            {32'000, 0, 800, 600},
                            {-30'000, 0, 60'000, 600}})
        EXPECT_EQ(handle(CLIRequests::Tile{{}, area}), failure(CLIParser::areaMessage()));
    // Goes through both fields by pointer to member, so that each count is zero once while the
    // other keeps its default.
    for (const auto count : {&GridSize::cols, &GridSize::rows}) {
        CLIRequests::Place place;
        place.slot.grid.*count = 0;
        EXPECT_EQ(handle(place), failure(CLIParser::gridMessage()));
    }
    // Refusing must come before any write to a window, not after a failed attempt.
    EXPECT_EQ(window.writes, 0);

    // The display's usable area is 1440 × 875 points.
    struct Case {
        GridSize grid;
        double gap;
        bool placed;
    };
    // Without gaps the limit is one point for each cell: 875 rows fit in 875 points and 876 don't.
    // With gaps of 8, the 159 gaps between 160 columns already take 1272 of the 1440 points, which
    // is too many, while the 99 between 100 columns take 792.
    for (const auto& [grid, gap, placed] : {Case{{1'000'000, 1}, 0, false},
                                            {{1, 876}, 0, false},
                                            {{1440, 875}, 0, true},
                                            {{160, 1}, 8, false},
                                            {{100, 1}, 8, true}}) {
        settings.setGap(gap);
        // The slot runs from the first to the last column of the top row, so it is the fineness of
        // the grid that decides and not the size of the slot.
        const auto reply = handle(CLIRequests::Place{.slot = {grid, {0, 0}, {grid.cols - 1, 0}}});
        EXPECT_EQ(reply.ok, placed) << grid.label() << " " << reply.message;
        if (!placed) {
            EXPECT_EQ(reply.message, "The grid " + grid.label() + " is too fine for this display");
        }
        EXPECT_EQ(window.writes > 0, placed) << grid.label();
        // Starts the count afresh, or a placed case would make the next refused one look as if it
        // had written.
        window.writes = 0;
    }
}

TEST_F(CLIHandlerTest, OnlyTheCommandLineReplacesAWorkspace) {
    // False stands for a request from a URL. It may add a workspace under a new name, and is
    // refused only where the name exists, whatever its case.
    EXPECT_EQ(handle(CLIRequests::SaveWorkspace{"Dev"}, false), success("Saved \"Dev\" (0 windows)"));
    EXPECT_EQ(kstr("ws restore dev"), failure("\"Dev\" has no saved windows"));
    // With a second entry in the list, the check of the file below also shows that a replaced
    // workspace keeps its position.
    kstr("ws save Second");
    const auto before = engine.workspaces.workspaces();
    desktop.addWindow("Editor");

    EXPECT_EQ(handle(CLIRequests::SaveWorkspace{"DEV"}, false),
              failure("Workspace \"Dev\" already exists (URLs can't replace it)"));
    EXPECT_EQ(engine.workspaces.workspaces(), before);

    EXPECT_EQ(kstr("ws save DEV --no-launch"),
              success("Replaced \"Dev\" with the current layout (1 windows)"));
    const auto stored = WorkspaceFile::decode(dataFolder.read("workspaces.json")).value();
    ASSERT_EQ(stored.size(), 2U);
    // Replacing keeps the identifier and the spelling "Dev", although the command said "DEV". Only
    // the contents and the launch choice are new.
    EXPECT_EQ(stored[0].id, before[0].id);
    EXPECT_EQ(stored[0].name, "Dev");
    EXPECT_FALSE(stored[0].launchMissingApps);
}

TEST_F(CLIHandlerTest, ASaveThatDidNotReachTheFileSaysWhyAndChangesNothing) {
    kstr("ws save Dev");
    const auto stored = engine.workspaces.workspaces();
    desktop.addWindow("Editor");
    std::filesystem::remove(engine.workspaces.fileURL());
    // Writing a file below that name makes a folder where the workspace file belongs, so a save
    // fails with the system's own reason.
    dataFolder.write("workspaces.json/in-the-way", "");
    EXPECT_EQ(kstr("ws save dev"), failure("Couldn't save \"Dev\" (Is a directory)"));
    EXPECT_EQ(kstr("ws save New"), failure("Couldn't save \"New\" (Is a directory)"));
    {
        const ScopedLanguage japanese(AppLanguage::japanese);
        EXPECT_EQ(kstr("ws save New"), failure("「New」を保存できませんでした（Is a directory）"));
    }
    // Both the replacement and the new entry must be undone in memory as well, or the list would
    // show what the file doesn't hold.
    EXPECT_EQ(engine.workspaces.workspaces(), stored);
    EXPECT_EQ(kstr("ws list").message, "1 workspace(s)");

    std::filesystem::remove_all(engine.workspaces.fileURL());
    EXPECT_TRUE(kstr("ws save Other").ok);
    // The next save that works writes the whole list. It holds the old "Dev" as it was and no
    // trace of the failed "New".
    const auto written = WorkspaceFile::decode(dataFolder.read("workspaces.json")).value();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], stored[0]);
    EXPECT_EQ(written[1].name, "Other");
}

TEST_F(CLIHandlerTest, ARestoreRepliesOnceTheLaunchedAppHasItsWindow) {
    desktop.addWindow("Mail");
    desktop.addWindow("Editor");
    kstr("ws save Dev");
    desktop.quit(desktop.app("Mail"));
    desktop.quit(desktop.app("Editor"));
    // Neither app is installed, so there is nothing to launch or wait for and the reply comes at
    // once. No window restored at all makes it a failure.
    EXPECT_EQ(kstr("ws restore dev"), failure("Restored \"Dev\" (0 window(s), 2 not found)"));

    desktop.installed.add("Mail");
    // An empty optional tells "no reply so far" from any reply. It also outlives the call, which
    // the waiting callback needs.
    std::optional<CLIResponse> reply;
    handler.handle(CLIRequests::RestoreWorkspace{"dev"}, true,
                   [&](const auto& response) { reply = response; });
    desktop.advance(1);
    // Another command is answered while the restore is still waiting for its window.
    EXPECT_TRUE(kstr("status").ok);
    EXPECT_FALSE(reply);

    desktop.addWindow("Mail");
    desktop.advance(11);
    // One window restored is enough for success, even though Editor is still missing and is
    // counted as not found.
    EXPECT_EQ(reply, success("Restored \"Dev\" (1 window(s), launched 1 app(s), 1 not found)"));
}

} // namespace
} // namespace kestrun
