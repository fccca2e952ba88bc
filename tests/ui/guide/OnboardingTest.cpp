/*
 * Walks through the welcome guide by clicks and keys while the desktop's trust, its clock and the
 * system's tiling features are faked. Moving the clock forward lets the guide notice a change of
 * the permission, so tests change desktop.trusted first and advance afterwards. Features are read
 * through a hook that returns the fixture's tilingOn. Closing the guide is what records it as
 * completed, and showing it again begins at the first page with the current keys.
 */
#include "support/ui/ScaledScreens.h"
#include "support/ui/Snapshot.h"
#include "support/ui/UITest.h"
#include "support/ui/User.h"
#include "support/ui/Widgets.h"
#include "ui/guide/welcome/OnboardingController.h"
#include "ui/kit/labels/TakenMark.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using namespace testing;

// Each of these texts appears on one page of the guide, so finding it tells which page is open.
constexpr const char* welcomePage = "Fit your windows neatly";
constexpr const char* permissionPage = "Accessibility access is needed";
constexpr const char* tilingPage = "macOS window tiling";
constexpr const char* tryItPage = "Give it a try";
constexpr const char* donePage = "You're all set";

// The hook hands out tilingOn as it stands at the time of the call, so a test may change the list
// while the guide is open.
struct Onboarding : UITest {
    Onboarding() {
        guide.readSystemTiling = [this] { return tilingOn; };
    }

    std::vector<std::string> texts() { return Widgets::texts(guide.window()); }
    void click(std::string_view text) { User::click(Widgets::withText(guide.window(), text)); }
    void pressReturn() { User::key(guide.window(), Qt::Key_Return); }

    // Reaches a step as a user would, with one click for each page before it. For tiling, which is
    // step 2, that is Next on the first page and then Next or, without access, Later on the
    // permission page. It may be called while the guide is open, since show() starts over.
    void openAt(OnboardingStep step) {
        guide.show();
        for (int page = 0; page < static_cast<int>(step); ++page)
            click(page == 1 && !desktop.trusted ? L("あとで", "Later") : L("次へ", "Next"));
    }

    // Declared ahead of the guide, whose hook reads it, so that it is built earlier and destroyed
    // later.
    OnboardingModel::Features tilingOn;
    OnboardingController guide{ui, settings, arranger.windows(), engine.hotKeys};
};

TEST_F(Onboarding, ReturnLeadsThroughAllPagesAndOnlyClosingRecordsIt) {
    guide.show();
    EXPECT_THAT(texts(), AllOf(Contains(welcomePage), Not(Contains("Back"))));
    for (const char* page : {permissionPage, tilingPage, tryItPage, donePage}) {
        pressReturn();
        EXPECT_THAT(texts(), IsSupersetOf({page, "Back"}));
    }
    click("Back");
    EXPECT_THAT(texts(), IsSupersetOf({tryItPage, "⌃⌥←", "Next"}));
    click("Next");
    // Having seen the last page is not enough. The flag stays unset until the guide is closed.
    EXPECT_FALSE(settings.onboardingCompleted());

    click("Get Started");
    EXPECT_EQ(guide.window(), nullptr);
    EXPECT_TRUE(settings.onboardingCompleted());
}

// Leaving early counts as completed too. The permission arriving afterwards must not bring the
// guide back, and five seconds are more than the delay after which an open guide would turn its
// page.
TEST_F(Onboarding, EscapeCompletesItAndEndsTheWatch) {
    desktop.trusted = false;
    openAt(OnboardingStep::permission);
    User::key(guide.window(), Qt::Key_Escape);
    EXPECT_TRUE(settings.onboardingCompleted());

    desktop.trusted = true;
    desktop.advance(5);
    EXPECT_EQ(guide.window(), nullptr);
}

TEST_F(Onboarding, ShowingItAgainStartsOverWithTheCurrentKeys) {
    openAt(OnboardingStep::tiling);
    // The keys were read when the guide was shown, so the next page still has the old chip. Only
    // the second openAt picks up the removal.
    settings.setShortcut(std::nullopt, PresetCommand::left);
    click("Next");
    EXPECT_THAT(texts(), Contains("⌃⌥←"));

    openAt(OnboardingStep::tryIt);
    EXPECT_THAT(texts(), IsSupersetOf({tryItPage, "Not set"}));
}

TEST_F(Onboarding, TheKeysToTryMarkWhatAnotherProgramHolds) {
    desktop.hotKeys.taken = {Command(PresetCommand::left).defaultShortcut().value()};
    // Registration is what reveals that a combination is held elsewhere, so the defaults are
    // registered before the guide opens.
    for (const auto& command : Command::allCases())
        if (const auto combo = command.defaultShortcut()) engine.hotKeys.registerShortcut(*combo, [] {});
    openAt(OnboardingStep::tryIt);
    EXPECT_EQ(Widgets::all<TakenMark>(guide.window()).size(), 1u);
    EXPECT_EQ(Widgets::help(Widgets::withText(guide.window(), "⌃⌥←")), "Taken by macOS or another app");
    EXPECT_EQ(Widgets::help(Widgets::withText(guide.window(), "⌃⌥Z")), "");
    // The mark keeps its chip in line with the others.
    const auto left = [&](const char* keys) {
        // Positions are taken in window coordinates, because two chips may have different parents
        // and their own x values could not be compared.
        const QWidget* chip = Widgets::withText(guide.window(), keys);
        return chip->mapTo(guide.window(), QPoint()).x();
    };
    EXPECT_EQ(left("⌃⌥←"), left("⌃⌥Z"));

    // The guide has to be opened again after the switch, as its texts come from the time it was
    // built.
    const ScopedLanguage japanese(AppLanguage::japanese);
    openAt(OnboardingStep::tryIt);
    EXPECT_EQ(Widgets::help(Widgets::withText(guide.window(), "⌃⌥←")), TakenMark::explanation());
    EXPECT_THAT(TakenMark::explanation(), HasSubstr("ほかのアプリ"));
}

TEST_F(Onboarding, WithoutThePermissionOnlyAClickOnLaterGoesOn) {
    int settingsOpened = 0;
    guide.onOpenSettings = [&] { ++settingsOpened; };
    openAt(OnboardingStep::permission);
    // Access is withdrawn only after the page has opened with it. The second that follows gives
    // the guide time to notice and to swap Next for Later.
    desktop.trusted = false;
    desktop.advance(1);

    // Return must neither go on nor press the other button. The count of exactly 1 after the click
    // shows that it did not open the settings.
    pressReturn();
    click("Open System Settings");
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(Widgets::help(Widgets::withText(guide.window(), "Later")),
              "Windows can't be moved until access is granted");
    click("Later");
    EXPECT_THAT(texts(), Contains(tilingPage));
    // The warning belongs to Later alone and must not stay on the button once it reads Next again.
    EXPECT_EQ(Widgets::help(Widgets::withText(guide.window(), "Next")), "");
}

TEST_F(Onboarding, MovesOnShortlyAfterThePermissionArrivesAndKnowsTheNewWindowManagersTiling) {
    desktop.trusted = false;
    openAt(OnboardingStep::permission);
    desktop.advance(3);
    desktop.trusted = true;
    // Set while the guide is already open, so the tiling page proves below that the features are
    // read again and not just at the start.
    tilingOn = {SystemTilingFeature::edgeDrag};

    desktop.advance(1);
    EXPECT_THAT(texts(),
                AllOf(IsSupersetOf({"Access granted", "Next"}), Not(Contains("Open System Settings"))));
    // The page still stands 2.1 seconds after access was granted and has turned by 2.3, which
    // leaves the user time to read "Access granted".
    desktop.advance(1.1);
    EXPECT_THAT(texts(), Contains(permissionPage));
    desktop.advance(0.2);
    EXPECT_THAT(texts(), IsSupersetOf({tilingPage, "Drag windows to screen edges to tile"}));
}

TEST_F(Onboarding, ThePermissionTurnsNoPageThatTheUserChose) {
    desktop.trusted = false;
    openAt(OnboardingStep::permission);
    desktop.trusted = true;
    desktop.advance(1);
    // Going back falls within the delay before the page turns by itself and has to cancel it.
    // Otherwise the guide would jump forward under the user's hands.
    click("Back");
    desktop.advance(5);
    EXPECT_THAT(texts(), Contains(welcomePage));

    // The second case passes the page by Later. Access that arrives afterwards finds the user on
    // the tiling page and must leave it there.
    desktop.trusted = false;
    openAt(OnboardingStep::tiling);
    desktop.trusted = true;
    desktop.advance(5);
    EXPECT_THAT(texts(), Contains(tilingPage));
}

TEST_F(Onboarding, TheTilingPageListsWhatIsStillOn) {
    tilingOn = {SystemTilingFeature::edgeDrag, SystemTilingFeature::topEdgeDrag};
    // Each click removes just the last feature, like a system that obeys in part. The first leaves
    // edgeDrag, so the button has to stay, and the second empties the list.
    guide.turnOffSystemTiling = [&] { tilingOn.pop_back(); };
    openAt(OnboardingStep::tiling);

    click("Turn Off (Recommended)");
    EXPECT_THAT(texts(), AllOf(Contains("Drag windows to screen edges to tile"),
                               Not(Contains("Drag windows to menu bar to fill screen"))));
    click("Turn Off (Recommended)");
    EXPECT_THAT(texts(), AllOf(Contains("Turned off"), Not(Contains("Turn Off (Recommended)"))));

    // A fresh run finds nothing to turn off and words it differently from the "Turned off" that
    // follows a click.
    openAt(OnboardingStep::tiling);
    EXPECT_THAT(texts(), Contains("It's off. You're good to go."));
}

TEST_F(Onboarding, NoTextIsCutOff) {
    using enum OnboardingStep;
    const auto check = [&](std::string_view name, OnboardingStep step) {
        snapshot(name, [&] {
            guide.close();
            openAt(step);
            EXPECT_THAT(Widgets::cutOffTexts(guide.window()), IsEmpty());
            return guide.window();
        });
    };
    // These five run with access granted and no tiling feature on. The waiting and tiling-on looks
    // need the state changed, so they come after it.
    check("welcome-start", welcome);
    check("welcome-granted", permission);
    check("welcome-tiling-off", tiling);
    check("welcome-try", tryIt);
    check("welcome-done", done);

    desktop.trusted = false;
    tilingOn = {SystemTilingFeature::edgeDrag, SystemTilingFeature::topEdgeDrag,
                SystemTilingFeature::optionDrag};
    check("welcome-waiting", permission);
    check("welcome-tiling-on", tiling);
}

TEST_F(Onboarding, OnScaledDisplaysItsPagesScrollAboveTheFooterAndCutNoText) {
    for (const Screen& screen : scaledScreens()) {
        desktop.screens.set({screen});
        // With access granted, all three of these pages have a Next button, which the check of the
        // footer relies on.
        for (const auto step : {OnboardingStep::welcome, OnboardingStep::permission, OnboardingStep::tryIt})
            snapshot("welcome-" + screen.name + "-" + std::to_string(static_cast<int>(step)), [&] {
                guide.close();
                openAt(step);
                EXPECT_THAT(Widgets::clippedTexts(guide.window()), IsEmpty()) << screen.name;
                EXPECT_TRUE(Widgets::isWithinWindow(Widgets::withText(guide.window(), L("次へ", "Next"))));
                return guide.window();
            });
    }
}

} // namespace
} // namespace kestrun
