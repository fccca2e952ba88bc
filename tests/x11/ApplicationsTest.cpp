/*
 * Checks the list of running applications and its launch, activation and termination signals
 * against real programs and windows on an X11 desktop. The test process counts as an application
 * as well, through the TestWindows it opens. Window managers and programs act in their own time,
 * so most results are awaited before the next step builds on them.
 */
#include "x11/X11Test.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

using RunningApplications = X11Test;

TEST_F(RunningApplications, AreNamedAfterTheirDesktopEntryOrElseTheirClass) {
    const Pid logo = desktop.process(desktop.launch({"xlogo"})).pid();
    const Pid calculator = desktop.process(desktop.launch({"gnome-calculator"})).pid();
    // This window belongs to the test process, which is why getpid() is listed below. As it has
    // only a dock, its entry is the one that ends in false.
    const TestWindow dock(desktop.x(), TestWindow::topDock({0, 0, 1920, 30}));
    EXPECT_THAT(applications.running(),
                ElementsAre(RunningApplication{logo, "XLogo", "XLogo"},
                            RunningApplication{calculator, "org.gnome.Calculator", "Calculator"},
                            RunningApplication{getpid(), "TestWindow", "TestWindow", false}));
}

TEST_F(RunningApplications, ALaunchIsAnnouncedBeforeItsFirstWindow) {
    std::vector<std::string> heard;
    // Lives outside the handler that fills it, because a subscription held inside would end as
    // soon as the handler returned.
    Subscription watching;
    // Window news is subscribed to only from within this handler. "window" can therefore be heard
    // only if the launch was announced before the window was.
    const auto launches = applications.launched.connect([&] {
        if (applications.withBundleID("XLogo").empty()) return;
        heard.emplace_back("launched");
        watching = accessibility.observe(applications.withBundleID("XLogo")[0].pid,
                                         Accessibility::Notification::windowCreated,
                                         [&](Element) { heard.emplace_back("window"); });
    });
    const auto terminations = applications.terminated.connect([&] { heard.emplace_back("terminated"); });

    const WindowID window = desktop.launch({"xlogo"});
    // Reading first must not swallow the news.
    applications.running();
    ASSERT_EVENTUALLY(heard, ElementsAre("launched", "window"));
    desktop.quit(window);
    EXPECT_EVENTUALLY(heard, ElementsAre("launched", "window", "terminated"));
}

TEST_F(RunningApplications, EachRemembersItsFocusedWindow) {
    const TestWindow first(desktop.x(), {});
    const TestWindow second(desktop.x(), {});
    const WindowID logo = desktop.launch({"xlogo"});
    // The second window is focused first, so that activating the first one below is a real change
    // and gets announced.
    desktop.activate(second.id());
    ASSERT_EVENTUALLY(frontPid(), getpid());

    std::optional<Element> announced;
    const auto watching = accessibility.observe(getpid(), Accessibility::Notification::focusedWindowChanged,
                                                [&](Element window) { announced = window; });
    desktop.activate(first.id());
    ASSERT_EVENTUALLY(announced, Element::window(first.id()));

    std::optional<Pid> activated;
    const auto activations = applications.activated.connect([&] { activated = frontPid(); });
    desktop.activate(logo);
    EXPECT_EVENTUALLY(activated, desktop.process(logo).pid());
    // Another program is in front by now, yet this process still reports the window it last had
    // focused.
    EXPECT_EQ(accessibility.value(Element::application(getpid()), AX::focusedWindow),
              Element::window(first.id()));

    // Activating by pid names no window, so the remembered one must come back: the first, although
    // the second was created later.
    applications.activate(getpid());
    EXPECT_EVENTUALLY(desktop.activeWindow(), first.id());
}

TEST_F(RunningApplications, RaisingFromBackToFrontGivesThatOrder) {
    const TestWindow first(desktop.x(), {});
    const TestWindow second(desktop.x(), {});
    const WindowID logo = desktop.launch({"xlogo"});
    // The window raised last ends on top. Raising second, logo, first gives first, logo, second
    // when read from the top, which is the order both lists use.
    for (const WindowID window : {second.id(), logo, first.id()}) {
        handle(window).raise();
        applications.activate(handle(window).pid());
    }
    EXPECT_EVENTUALLY(desktop.stacking(), ElementsAre(first.id(), logo, second.id()));
    EXPECT_THAT(
        accessibility.onScreenWindows(),
        ElementsAre(Element::window(first.id()), Element::window(logo), Element::window(second.id())));
}

} // namespace
} // namespace kestrun
