/*
 * Captures window layouts as grid slots and restores them on a simulated desktop, then checks the
 * answer, the frames, the launches and the log. The fixture's restore() keeps the answer in
 * result. It can arrive within the call, or stay empty while the service waits for a launched
 * program, so tests that wait move the clock with advance(). Windows, installed programs and
 * launch errors therefore have to be in place before restore() is called.
 */
#include "support/EngineFixture.h"

namespace kestrun {
namespace {

using Result = WorkspaceService::RestoreResult;
using Restored = WorkspaceService::Restored;

// Both corner cells belong to a slot: columns 0 to 11 are 12 of 24, which is 720 of the primary
// screen's 1440 points, as in leftHalf.
constexpr GridSlot leftSlot{{24, 24}, {0, 0}, {11, 23}};
constexpr GridSlot rightSlot{{24, 24}, {12, 0}, {23, 23}};
constexpr Rect leftHalf{0, 25, 720, 875};
constexpr Rect rightHalf{720, 25, 720, 875};

struct WorkspaceServiceTest : EngineFixture {
    // Without a gap a slot's frame is exactly its share of the screen, so it can be compared with
    // the plain halves.
    WorkspaceServiceTest() { settings.setGap(0); }

    void restore(const Workspace& workspace) {
        // Drops the answer of an earlier restore, which would otherwise pass for the new one while
        // that is still pending.
        result.reset();
        service.restore(workspace, [this](const Result& answer) { result = answer; });
    }

    WorkspaceService& service = engine.workspaceService;
    Workspace editorAndMail{
        .slots = {{"org.example.Editor", {}, "main", leftSlot}, {"org.example.Mail", {}, "main", rightSlot}}};
    std::optional<Result> result;
};

TEST_F(WorkspaceServiceTest, CapturesByApplicationNameAndThenInReadingOrder) {
    desktop.screens.addSecondary();
    desktop.addWindow("Mail", {1440, 0, 960, 1080}, "Inbox");
    desktop.addWindow("Editor", rightHalf, "   ");
    // A process of its own, yet in reading order with the other's windows.
    desktop.addWindow(desktop.addProcess("Editor"), leftHalf, "notes");
    // This window and the next two must not be captured: one is minimized, one has no width, and
    // one belongs to a program added with nullopt.
    desktop.addWindow("Editor").minimized = true;
    desktop.addWindow("Editor", {10, 10, 0, 100});
    desktop.addWindow(desktop.addApp("Anonymous", std::nullopt));

    const auto workspace = service.capture("Work", false);
    // The id differs with each capture, so the expected value borrows it. A title of blanks is
    // stored as no title.
    EXPECT_EQ(workspace, (Workspace{workspace.id,
                                    "Work",
                                    {{"org.example.Editor", "notes", "main", leftSlot},
                                     {"org.example.Editor", {}, "main", rightSlot},
                                     {"org.example.Mail", "Inbox", "HDMI-1", leftSlot}},
                                    false}));
    EXPECT_EQ(log.lines().back(), "Workspace: captured 3 windows");
    EXPECT_NE(service.capture("Work", false).id, workspace.id);
}

TEST_F(WorkspaceServiceTest, RestoresOpenWindowsAtOnceByTitleAsOneUndoStep) {
    desktop.screens.addSecondary();
    auto& notes = desktop.addWindow("Editor", {2400, 0, 960, 1080}, "notes");
    auto& todo = desktop.addWindow("Editor", leftHalf, "todo");
    const auto workspace = service.capture("Work", true);
    // Both windows now share program and frame, so the titles decide which slot each gets. With
    // the second screen gone, notes takes the right half of the primary one.
    notes.frame = todo.frame = {300, 300, 400, 300};
    todo.minimized = true;
    desktop.screens.set({FakeScreens::primary()});

    restore(workspace);
    EXPECT_EQ(result, Result(Restored{.placed = 2}));
    EXPECT_EQ(notes.frame, rightHalf);
    EXPECT_EQ(todo.frame, leftHalf);
    EXPECT_FALSE(todo.minimized);
    EXPECT_EQ(arranger.undo(), Arranger::Outcome(Arranger::Undone{2}));
}

TEST_F(WorkspaceServiceTest, CountsMisfitsAndSlotsWithoutAWindow) {
    desktop.installed.add("Mail");
    editorAndMail.launchMissingApps = false;
    restore(editorAndMail);
    EXPECT_EQ(result, Result(Restored{.missing = 2}));
    EXPECT_FALSE(arranger.canUndo());

    // The slot is 720 wide but the window can't be narrower than 900, so it counts as a misfit and
    // not as missing. The missing one is Mail.
    desktop.addWindow("Editor").minimumSize = {900, 0};
    restore(editorAndMail);
    EXPECT_EQ(result, Result(Restored{0, 1, 0, {{"Editor", PlacementCheck::Misfit::minimumSize}}}));
    EXPECT_EQ(log.lines().back(), "Workspace: restored 0 of 1 windows, missing 1, launched 0");
    EXPECT_TRUE(desktop.installed.launches.empty());
}

TEST_F(WorkspaceServiceTest, LaunchesWhatIsNotRunningAndWaitsForItsWindow) {
    // Editor runs without a window: it is not launched again, and its slot is counted as missing.
    desktop.app("Editor");
    desktop.installed.add("Editor");
    desktop.installed.add("Mail");
    restore(editorAndMail);
    EXPECT_EQ(desktop.installed.launches, std::vector<std::string>{"org.example.Mail"});

    desktop.advance(1.1);
    auto& mail = desktop.addWindow("Mail");
    // 1.1 + 0.549 = 1.649 s brings no answer yet; it comes at 1.65 s.
    desktop.advance(0.549);
    EXPECT_FALSE(result);
    desktop.advance(0.001);
    EXPECT_EQ(result, Result(Restored{1, 1, 1}));
    EXPECT_EQ(mail.frame, rightHalf);
}

TEST_F(WorkspaceServiceTest, GivesUpWaitingAfterTenSeconds) {
    desktop.installed.add("Mail", [this] { desktop.addWindow("Mail"); });
    restore(editorAndMail);
    // The wait ends at 10.4 s. Mail is placed by then, Editor stays missing, and running out of
    // time is not logged as an error.
    desktop.advance(10.399);
    EXPECT_FALSE(result);
    desktop.advance(0.001);
    EXPECT_EQ(result, Result(Restored{1, 1, 1}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(WorkspaceServiceTest, ARefusedLaunchIsLoggedAndNotWaitedFor) {
    desktop.installed.add("Mail");
    desktop.installed.launchError = "no such file";
    restore(editorAndMail);
    // The answer is there without advance(), since no launch succeeded that could be waited for.
    EXPECT_EQ(result, Result(Restored{.missing = 2}));
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"Workspace: failed to launch org.example.Mail: no such file"});
}

TEST_F(WorkspaceServiceTest, RefusesAnEmptyWorkspaceAndAPermissionThatIsMissingOrLostOnTheWay) {
    restore({});
    EXPECT_EQ(result, Result(WorkspaceService::Empty{}));

    desktop.addWindow("Editor");
    desktop.installed.add("Mail");
    restore(editorAndMail);
    desktop.trusted = false;
    // Eleven seconds are past the longest wait of 10.4 s, so the restore has to have answered by
    // now.
    desktop.advance(11);
    EXPECT_EQ(result, Result(WorkspaceService::NotTrusted{}));

    restore(editorAndMail);
    EXPECT_EQ(result, Result(WorkspaceService::NotTrusted{}));
    // The count is still that of the first attempt: without the permission nothing is launched.
    EXPECT_EQ(desktop.installed.launches.size(), 1u);
}

TEST_F(WorkspaceServiceTest, AWaitingRestoreEndsWithTheService) {
    desktop.installed.add("Mail");
    // The temporary engine is destroyed at the end of this statement, while its restore still
    // waits for Mail. The callback must not run then, and no timer may be left that would reach
    // into the destroyed service.
    Engine(platform, dataFolder.path()).workspaceService.restore(editorAndMail, [](auto) { ADD_FAILURE(); });
    EXPECT_EQ(desktop.installed.launches.size(), 1u);
    EXPECT_EQ(desktop.scheduler.pendingCount(), 0u);
}

} // namespace
} // namespace kestrun
