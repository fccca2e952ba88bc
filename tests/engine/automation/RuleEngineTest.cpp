/*
 * Checks that the rule engine notices new windows of applications with rules and hands them to the
 * arranger. Adding a rule and refreshing makes the engine watch the application; a new window then
 * waits a moment before its rule is applied, and retiling waits longer, so that a burst ends in
 * one tile. Calling perform directly skips the watching and the waiting. Tests advance the fake
 * clock to just before and just after these moments.
 */
#include "support/EngineFixture.h"

namespace kestrun {
namespace {

constexpr Rect leftHalf{0, 25, 720, 875};
constexpr Rect rightHalf{720, 25, 720, 875};

struct RuleEngineTest : EngineFixture {
    RuleEngineTest() {
        settings.setGap(0);
        ruleEngine.start();
    }

    // Returns a copy with the same id, which a test can change and pass to engine.rules.update.
    Rule addRule(const std::string& app, RuleAction action, std::optional<std::string> title = std::nullopt) {
        const Rule rule{Uuid::random(), true, "org.example." + app, std::move(title), std::move(action)};
        engine.rules.add(rule);
        // Makes the engine start watching the application, so windows added after this call are
        // noticed.
        ruleEngine.refresh();
        return rule;
    }

    bool isWatched(const FakeApp& app) const {
        return desktop.isObserved(app.pid, Accessibility::Notification::windowCreated);
    }

    RuleEngine& ruleEngine = engine.ruleEngine;
};

TEST_F(RuleEngineTest, PlacesNewWindowsOnceTheyHaveSettledAndLeavesOldOnesAlone) {
    auto& old = desktop.addWindow("Editor");
    addRule("Editor", PresetCommand::left);
    addRule("Editor", PresetCommand::right, "notes");
    addRule("Mail", PresetCommand::left);

    auto& namedLate = desktop.addWindow("Editor");
    auto& firstOfItsApp = desktop.addWindow("Mail");
    desktop.advance(0.299);
    EXPECT_EQ(desktop.writes, 0);
    // Set during the wait of 0.3 seconds, so the title has to be read at its end. "My Notes" then
    // matches "notes" inside the title and regardless of case, and the rule with a title wins over
    // the earlier one without.
    namedLate.title = "My Notes";
    desktop.advance(0.001);

    EXPECT_EQ(namedLate.frame, rightHalf);
    EXPECT_EQ(firstOfItsApp.frame, leftHalf);
    EXPECT_EQ(old.writes, 0);
    EXPECT_EQ(log.lines().back(), "Rules: rule matched for org.example.Mail");
}

TEST_F(RuleEngineTest, IgnoresWindowsThatCannotBeArrangedWhenTheirTurnComes) {
    addRule("Editor", PresetCommand::left);
    // The states are set after the window has been announced, so they have to be looked at when
    // the wait is over.
    desktop.addWindow("Editor").minimized = true;
    desktop.addWindow("Editor").fullScreen = true;
    desktop.addWindow("Editor").subrole = AX::otherSubrole;
    desktop.close(desktop.addWindow("Editor"));
    desktop.advance(1);

    desktop.addWindow("Editor");
    // Switching rules off also stops a window that is already waiting.
    settings.setRulesEnabled(false);
    desktop.advance(1);
    EXPECT_EQ(desktop.writes, 0);
}

TEST_F(RuleEngineTest, ABurstOfWindowsIsTiledOnceOnTheDisplayOfTheLast) {
    desktop.screens.addSecondary();
    addRule("Editor", RuleAction::Retile{});
    addRule("Mail", RuleAction::Retile{});
    auto& first = desktop.addWindow("Editor");
    auto& mail = desktop.addWindow("Mail");
    desktop.advance(0.2);
    desktop.addWindow("Editor", {2000, 100, 600, 400});

    // It is now 0.899. Mail has been tiled, as its wait ran on its own. The second Editor window
    // at 0.2 started the wait for Editor again, so that tile is due at 0.9 at the earliest.
    desktop.advance(0.699);
    EXPECT_EQ(mail.frame, FakeScreens::primary().visibleFrame);
    EXPECT_EQ(first.writes, 0);
    desktop.advance(5);
    EXPECT_EQ(first.frame, (Rect{1440, 0, 960, 1080}));
    // Four writes are one placement; a tile for each new window would have taken more.
    EXPECT_EQ(first.writes, 4);
}

TEST_F(RuleEngineTest, WindowsOfOneApplicationFromSeveralProcessesAreTiledOnceAndTogether) {
    addRule("Term", RuleAction::Retile{});
    std::vector<FakeWindow*> terms;
    for (const double x : {100., 500., 900.}) {
        terms.push_back(&desktop.addWindow(desktop.addProcess("Term"), {x, 100, 400, 300}));
        // Shorter than the wait, so each new process puts off the tile of the whole application.
        desktop.advance(0.2);
    }
    desktop.advance(5);
    const Rect tiled[] = {{0, 25, 720, 438}, {720, 25, 720, 438}, {0, 463, 1440, 438}};
    for (std::size_t i = 0; i < terms.size(); ++i) {
        EXPECT_EQ(terms[i]->frame, tiled[i]) << i;
        EXPECT_EQ(terms[i]->writes, 4) << i;
    }
}

TEST_F(RuleEngineTest, ASlotGoesToTheNamedDisplayElseThePrimaryAndWithoutANameStays) {
    desktop.screens.addSecondary();
    // The window is on the secondary display, which starts at 1440. Without a name it stays there,
    // and a name that no display has leads to the primary one at 0.
    const std::pair<std::optional<std::string>, double> cases[] = {
        {{}, 1440}, {"HDMI-1", 1440}, {"main", 0}, {"unplugged", 0}};
    for (const auto& [name, x] : cases) {
        auto& window = desktop.addWindow("Editor", {2000, 100, 600, 400});
        ruleEngine.perform({.action = RuleAction::Slot{{}, name}}, window, true);
        EXPECT_EQ(window.frame.x, x) << name.value_or("none");
    }
}

TEST_F(RuleEngineTest, ARetileOnDemandHappensAtOnce) {
    desktop.addWindow("Editor");
    // No time passes before the result is checked, and being disabled doesn't stop a rule that is
    // performed directly. Its default action tiles both windows.
    EXPECT_EQ(ruleEngine.perform({.enabled = false}, desktop.addWindow("Editor"), true),
              Arranger::Outcome(Arranger::Arranged{2}));
}

TEST_F(RuleEngineTest, WatchesOnlyWhileARuleTheSettingAndThePermissionAllow) {
    auto rule = addRule("Editor", PresetCommand::left);
    auto& editor = desktop.app("Editor");
    EXPECT_FALSE(isWatched(desktop.app("Mail")));

    const std::function<void(bool)> switches[] = {
        [&](bool on) { settings.setRulesEnabled(on); },
        [&](bool on) { desktop.trusted = on; },
        [&](bool on) { rule.enabled = on, engine.rules.update(rule); },
    };
    for (const auto& set : switches) {
        // Off comes first and on last, so each switch is tried while the other two allow watching.
        for (const bool on : {false, true}) {
            set(on);
            ruleEngine.refresh();
            EXPECT_EQ(isWatched(editor), on);
        }
    }
    desktop.quit(editor);
    EXPECT_FALSE(isWatched(editor));
}

TEST_F(RuleEngineTest, AnApplicationThatWasNotReadyIsTriedAgainOnce) {
    auto& editor = desktop.app("Editor");
    editor.isObservable = false;
    addRule("Editor", PresetCommand::left);
    EXPECT_FALSE(isWatched(editor));

    editor.isObservable = true;
    // Long enough for the second try. The empty scheduler shows that no further one is waiting.
    desktop.advance(1.5);
    EXPECT_TRUE(isWatched(editor));
    EXPECT_EQ(desktop.scheduler.pendingCount(), 0u);
}

} // namespace
} // namespace kestrun
