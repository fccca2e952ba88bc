/*
 * Opens the manual on a faked desktop and reads its widgets back, and also asks the content layer
 * for topics directly, without a window. Both routes draw on the fixture's settings and on the
 * registrations in engine.hotKeys, so a test changes one of those and then looks at the wording.
 * Topics follow such a change at once, whereas an open window keeps the keys it started with until
 * it is closed and shown again. The last two tests run the pages through snapshots to find text
 * that does not fit.
 */
#include "support/ScopedLanguage.h"
#include "support/ui/ScaledScreens.h"
#include "support/ui/Snapshot.h"
#include "support/ui/UITest.h"
#include "support/ui/User.h"
#include "support/ui/Widgets.h"
#include "ui/guide/ManualKeys.h"
#include "ui/guide/manual/ManualContent.h"
#include "ui/guide/manual/ManualController.h"
#include "ui/kit/labels/TakenMark.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using namespace testing;

struct Manual : UITest {
    void click(std::string_view text) { User::click(Widgets::withText(manual.window(), text)); }
    // The page is the last scroll area in the window. It is looked up on each call, so no test
    // holds on to a widget from a window that has since been closed.
    QScrollArea* page() { return Widgets::all<QScrollArea>(manual.window()).back(); }
    // Builds the keys anew on each call, so a changed setting, registration or language shows in
    // the next topic. A section without a topic makes value() fail the test.
    ManualTopic topic(ManualSection section) {
        return ManualContent::topic(section, ManualKeys(settings, platform.keyboardLayout, engine.hotKeys))
            .value();
    }

    ManualController manual{ui, settings, engine.hotKeys};
};

TEST_F(Manual, EveryTopicIsCompleteInBothLanguages) {
    using enum ManualSection;
    using Lengths = std::array<std::size_t, 4>;
    // The four numbers count uses, steps, tips and key rows, in that order. A text added to or
    // dropped from a topic has to be matched here.
    const std::pair<ManualSection, Lengths> topics[] = {
        {panel, {3, 5, 4, 1}}, {palette, {2, 3, 3, 1}},   {drag, {2, 3, 3, 0}},       {keys, {2, 2, 3, 6}},
        {tile, {3, 3, 2, 3}},  {favorites, {2, 3, 2, 0}}, {workspaces, {2, 3, 2, 0}}, {groups, {2, 3, 3, 0}},
        {rules, {2, 3, 3, 0}}, {more, {2, 3, 3, 0}}};
    for (const auto language : {AppLanguage::english, AppLanguage::japanese}) {
        const ScopedLanguage scope(language);
        for (const auto& [section, lengths] : topics) {
            // These names bind by position, so they depend on the order in which the topic
            // declares its fields.
            const auto [lead, uses, steps, tips, keyRows] = topic(section);
            EXPECT_EQ((Lengths{uses.size(), steps.size(), tips.size(), keyRows.size()}), lengths) << lead;
            // The UTF-8 of every kana begins with this byte, and nothing in the English texts does.
            for (const auto& list : {{lead}, uses, steps, tips})
                for (const auto& line : list)
                    EXPECT_EQ(line.find('\xE3') != std::string::npos, language == AppLanguage::japanese)
                        << line;
        }
    }
}

TEST_F(Manual, SpellsOutTheUsersOwnKeys) {
    EXPECT_EQ(topic(ManualSection::drag).steps[1],
              "Hold Shift (⇧) to show the guides. Hold ⇧⌥ for the mini palette.");

    // Each of the first four key rows shows another case: left keeps its default, right has no
    // keys, maximize takes a double tap, and center takes a tap on one side's modifier.
    settings.setDragModifier(DragModifier::option);
    settings.setShortcut(std::nullopt, PresetCommand::right);
    settings.setShortcut(KeyCombo::from({ModifierTap::Kind::doubleTap, ModifierKey::command}),
                         PresetCommand::maximize);
    settings.setShortcut(KeyCombo::from({ModifierTap::Kind::rightTap, ModifierKey::option}),
                         PresetCommand::center);
    // Asks for the topic again on each call, which lets the same lambda serve for the Japanese
    // check below.
    const auto shortcuts = [&] {
        const auto rows = topic(ManualSection::keys).keys;
        return std::vector{rows[0].shortcut, rows[1].shortcut, rows[2].shortcut, rows[3].shortcut};
    };
    EXPECT_THAT(shortcuts(), ElementsAre("⌃⌥←", "Not set", "⌘⌘", "Right ⌥"));
    EXPECT_THAT(topic(ManualSection::drag).steps[1], StartsWith("Hold Option (⌥) to show"));

    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_THAT(shortcuts(), ElementsAre("⌃⌥←", "未設定", "⌘⌘", "右⌥"));
    EXPECT_THAT(topic(ManualSection::drag).steps[1], StartsWith("Option（⌥） を押すと"));
}

TEST_F(Manual, MarksTheKeysThatAnotherProgramHoldsAsSettingsDoes) {
    desktop.hotKeys.taken = {Command(PresetCommand::left).defaultShortcut().value()};
    // The fake refuses only the combination listed as taken, and that becomes known by trying to
    // register it. Without this loop no row would be marked.
    for (const auto& command : Command::allCases())
        if (const auto combo = command.defaultShortcut()) engine.hotKeys.registerShortcut(*combo, [] {});
    const auto rows = topic(ManualSection::keys).keys;
    EXPECT_THAT(rows, Contains(Field(&ManualKeyRow::taken, true)).Times(1));
    EXPECT_TRUE(rows.at(0).taken);

    // Pairs the number of marks on the page with the tooltip of the one chip expected to carry it.
    // The page is found afresh, so this works after a change of section and after reopening.
    const auto marks = [this] {
        const auto chip = Widgets::withText(page(), "⌃⌥←");
        return std::pair{Widgets::all<TakenMark>(page()).size(), Widgets::help(chip)};
    };
    manual.show();
    EXPECT_EQ(marks(), std::pair(std::size_t{1}, TakenMark::explanation()));
    click("Keyboard Placement");
    EXPECT_EQ(marks(), std::pair(std::size_t{1}, std::string("Taken by macOS or another app")));
    EXPECT_EQ(Widgets::help(Widgets::withText(page(), "⌃⌥→")), "");

    // What the manual shows follows the last registration.
    engine.hotKeys.unregisterAll();
    // Closing comes first because show() on an open window would leave the old keys in place.
    manual.close();
    manual.show();
    EXPECT_EQ(marks(), std::pair(std::size_t{0}, std::string()));
}

TEST_F(Manual, ARecommendationOrTheSidebarOpensASectionFromItsTop) {
    manual.show();
    EXPECT_EQ(manual.window()->size(), QSize(984, 696));
    // Forces a scroll range whatever the length of the text. The assertion then makes sure that
    // the page really stood at 40, since a later 0 would otherwise prove nothing.
    page()->widget()->setMinimumHeight(2000);
    page()->verticalScrollBar()->setValue(40);
    ASSERT_EQ(page()->verticalScrollBar()->value(), 40);

    click("Reuse a spot you like");
    // Favorites have no key rows, so the "Keys" heading has to be absent rather than stand over an
    // empty list.
    EXPECT_THAT(Widgets::texts(page()),
                AllOf(Contains("Favorite Placements"), Contains("Tips"), Not(Contains("Keys"))));
    EXPECT_EQ(page()->verticalScrollBar()->value(), 0);

    click("Keyboard Placement");
    EXPECT_THAT(Widgets::texts(page()), IsSupersetOf({"Keys", "Next Display", "⌃⌥←"}));
}

// A second show() on an open manual neither changes the section nor reads the keys again, even for
// a page first visited after the change. Escape ends the window, and the next show() starts at the
// guide with "Not set".
TEST_F(Manual, KeepsItsSectionAndKeysUntilItIsReopened) {
    manual.show();
    settings.setShortcut(std::nullopt, PresetCommand::left);
    click("Keyboard Placement");
    manual.show();
    EXPECT_THAT(Widgets::texts(page()), IsSupersetOf({"Next Display", "⌃⌥←"}));

    User::key(manual.window(), Qt::Key_Escape);
    ASSERT_EQ(manual.window(), nullptr);
    manual.show();
    EXPECT_THAT(Widgets::texts(page()), IsSupersetOf({"Try these three first", "Not set"}));
}

TEST_F(Manual, NoTextIsCutOff) {
    for (const ManualSection section : allCases<ManualSection>())
        snapshot("manual-" + std::string(rawValue(section)), [&] {
            // Starting from a closed window gives each run of the callback a fresh layout that no
            // earlier section has influenced.
            manual.close();
            manual.show();
            click(titleOf(section));
            EXPECT_THAT(Widgets::cutOffTexts(manual.window()), IsEmpty());
            return manual.window();
        });
}

TEST_F(Manual, OnScaledDisplaysItsTextsWrapOrScrollAndAreNeverCut) {
    for (const Screen& screen : scaledScreens()) {
        // The display has to be in place before the manual opens, because the window is laid out
        // for the screens present at that moment.
        desktop.screens.set({screen});
        for (const ManualSection section : {ManualSection::guide, ManualSection::keys, ManualSection::more})
            snapshot("manual-" + screen.name + "-" + std::string(rawValue(section)), [&] {
                manual.close();
                manual.show();
                click(titleOf(section));
                EXPECT_THAT(Widgets::clippedTexts(manual.window()), IsEmpty()) << screen.name;
                return manual.window();
            });
    }
}

} // namespace
} // namespace kestrun
