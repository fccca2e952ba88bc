/*
 * Checks which windows and applications are offered for a target, and which single window a
 * command would act on. Tests build a fake desktop and then question the window service or the
 * arranger that owns it, so both see the same windows. Windows added later lie in front of earlier
 * ones, which makes the order of the set-up lines part of each test.
 */
#include "support/EngineFixture.h"

namespace kestrun {
namespace {

using Windows = std::vector<AXWindow>;

struct WindowServiceTest : EngineFixture {
    const WindowService& service = arranger.windows();
};

TEST_F(WindowServiceTest, ListsStandardWindowsThatAreNotFullScreen) {
    auto& plain = desktop.addWindow("Editor");
    auto& minimized = desktop.addWindow("Editor");
    minimized.minimized = true;
    desktop.addWindow("Editor").fullScreen = true;
    desktop.addWindow("Editor").subrole = AX::otherSubrole;

    // The second argument decides whether minimized windows are included; full-screen ones and
    // those with another subrole stay out either way.
    EXPECT_EQ(service.windows(plain.pid(), false), (Windows{plain}));
    EXPECT_EQ(service.windows(plain.pid(), true), (Windows{plain, minimized}));
    EXPECT_EQ(service.windows(Pid{9999}, true), Windows{});
}

TEST_F(WindowServiceTest, AllAppsLeavesOutHiddenAndIrregularOnesButAGroupDoesNot) {
    auto& editor = desktop.addWindow("Editor");
    auto& panel = desktop.addWindow("Panel");
    auto& mail = desktop.addWindow("Mail");
    desktop.app("Panel").isRegular = false;
    desktop.app("Mail").isHidden = true;
    // The group names one application that isn't regular, one that is hidden and one that doesn't
    // exist. The first two still count because they were named, and the missing one is skipped
    // without spoiling the rest.
    const auto group = Target::group({.bundleIDs = {"org.example.Panel", "absent", "org.example.Mail"}});

    EXPECT_EQ(service.windows(Target::allApps(), false), (Windows{editor}));
    EXPECT_EQ(service.windows(group, false), (Windows{panel, mail}));
    EXPECT_EQ(service.focusPID(Target::allApps()), editor.pid());
    EXPECT_EQ(service.focusPID(group), mail.pid());
    EXPECT_FALSE(service.focusPID(Target::group({.bundleIDs = {"absent"}})));
}

TEST_F(WindowServiceTest, OurOwnWindowsAreNeverOffered) {
    auto& editor = desktop.addWindow("Editor", {0, 0, 800, 800});
    // Added last, our window covers the corner of the editor up to (400, 400). At (10, 10) it
    // hides the editor, and the answer is nothing rather than the window beneath; (500, 500) lies
    // beyond it and finds the editor.
    desktop.addWindow(desktop.ownApp(), {0, 0, 400, 400});

    EXPECT_FALSE(service.frontmostApplication());
    EXPECT_FALSE(service.windowAt({10, 10}));
    EXPECT_EQ(service.windowAt({500, 500}), editor.handle);
    EXPECT_EQ(service.windows(Target::allApps(), true), (Windows{editor}));

    editor.fullScreen = true;
    EXPECT_FALSE(service.windowAt({500, 500}));
}

TEST_F(WindowServiceTest, ApplicationsWithWindowsAreInNaturalOrder) {
    // Natural order ignores case and compares digits as numbers, so "term 2" precedes "Term 10".
    // Being hidden doesn't remove an application from this list, but having only a minimized
    // window does.
    for (const auto* name : {"Term 10", "term 2", "Atlas"}) desktop.addWindow(name);
    desktop.app("Atlas").isHidden = true;
    desktop.addWindow("Minimized").minimized = true;

    std::vector<std::string> names;
    for (const auto& app : service.applicationsWithWindows()) names.push_back(*app.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Atlas", "term 2", "Term 10"}));
}

TEST_F(WindowServiceTest, AnApplicationIsEveryProcessThatSharesItsBundleID) {
    auto& one = desktop.addWindow(desktop.addProcess("Term"));
    auto& editor = desktop.addWindow("Editor");
    auto& two = desktop.addWindow(desktop.addProcess("Term"));
    auto& three = desktop.addWindow(desktop.addProcess("Term"));
    three.minimized = true;
    // Without a bundle ID there is nothing to share, so two processes stay separate applications
    // even though their names are equal.
    auto& loner = desktop.addWindow(desktop.addApp("Loner", std::nullopt));
    auto& otherLoner = desktop.addWindow(desktop.addApp("Loner", std::nullopt));

    for (const FakeWindow* process : {&one, &two, &three})
        EXPECT_EQ(service.windows(Target::app(process->pid()), true), (Windows{one, two, three}));
    EXPECT_EQ(service.windows(Target::app(three.pid()), false), (Windows{one, two}));
    EXPECT_EQ(service.windows(Target::app(editor.pid()), true), (Windows{editor}));
    EXPECT_EQ(service.windows(Target::app(loner.pid()), true), (Windows{loner}));

    std::vector<std::pair<std::string, Pid>> listed;
    for (const auto& app : service.applicationsWithWindows()) listed.emplace_back(*app.name, app.pid);
    // The three "Term" processes are merged into one line that carries the pid of the first, while
    // each "Loner" keeps its own.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, Pid>>{{"Editor", editor.pid()},
                                                                {"Loner", loner.pid()},
                                                                {"Loner", otherLoner.pid()},
                                                                {"Term", one.pid()}}));
}

TEST_F(WindowServiceTest, AnApplicationsWindowIsTheFocusedOneInFrontElseItsFrontmost) {
    auto& one = desktop.addWindow(desktop.addProcess("Term"));
    auto& two = desktop.addWindow(desktop.addProcess("Term"));
    auto& three = desktop.addWindow(desktop.addProcess("Term"));
    const auto windowOf = [&](const FakeWindow& process) {
        return arranger.focusedWindow(Target::app(process.pid()));
    };

    // Bringing the second window to the front and then covering it with another application makes
    // it the frontmost of "Term", though "three" was added later. Each of the three pids must lead
    // to it, not to the window of its own process.
    desktop.focus(two);
    EXPECT_EQ(arranger.focusedWindow(std::nullopt), two.handle);
    desktop.addWindow("Editor");
    for (const FakeWindow* process : {&one, &two, &three}) EXPECT_EQ(windowOf(*process), two.handle);

    two.minimized = true;
    for (const FakeWindow* process : {&one, &two, &three}) EXPECT_EQ(windowOf(*process), three.handle);

    // With no window of the application left on screen, the first one listed is taken, even when
    // asked through the pid of "three". The call also changes the desktop: it restores the window
    // it returns.
    one.minimized = three.minimized = true;
    EXPECT_EQ(windowOf(three), one.handle);
    EXPECT_FALSE(one.minimized);
}

TEST_F(WindowServiceTest, OnlyANamedTargetFallsBackFromAFullScreenWindow) {
    auto& first = desktop.addWindow("Editor");
    auto& focused = desktop.addWindow("Editor");
    const auto target = Target::app(first.pid());
    first.minimized = true;
    EXPECT_EQ(arranger.focusedWindow(std::nullopt), focused.handle);
    EXPECT_EQ(arranger.focusedWindow(target), focused.handle);

    // Without a target, a full-screen window in front means no answer. With a target, the search
    // goes on to the application's other windows and restores the minimized one. Once that is full
    // screen too, nothing is left to return.
    focused.fullScreen = true;
    EXPECT_FALSE(arranger.focusedWindow(std::nullopt));
    EXPECT_EQ(arranger.focusedWindow(target), first.handle);
    EXPECT_FALSE(first.minimized);

    first.fullScreen = true;
    EXPECT_FALSE(arranger.focusedWindow(target));
}

TEST_F(WindowServiceTest, StackingOrderPutsWindowsThatAreNotShownLast) {
    auto& minimized = desktop.addWindow("Editor");
    auto& back = desktop.addWindow("Mail");
    // The twins have the same application and the same default frame, so neither of these can tell
    // them apart.
    auto& twin = desktop.addWindow("Editor");
    auto& otherTwin = desktop.addWindow("Editor");
    auto& front = desktop.addWindow("Editor", {500, 100, 600, 400});
    auto& closed = desktop.addWindow("Mail");
    minimized.minimized = true;
    desktop.close(closed);

    // The twins are passed in back to front, so leaving them in the given order would fail. The
    // minimized and the closed window have no place in the stack and follow in the order given.
    EXPECT_EQ(service.sortedByStacking({minimized, closed, back, twin, otherTwin, front}),
              (Windows{front, otherTwin, twin, back, minimized, closed}));
}

} // namespace
} // namespace kestrun
