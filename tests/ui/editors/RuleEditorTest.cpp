/*
 * Works the rule editor's window and checks the rules decoded from rules.json after each step. The
 * sidebar shows a rule as two texts, the app and its action, and the detail pane edits the
 * selected rule's switch, title filter and action. For a grid action the pane has a cell area to
 * drag on and two pickers, 0 for the grid's size and 1 for the display. Several tests also change
 * the store or the screens behind the open window, which must follow without losing what is being
 * typed.
 */
#include "ui/editors/rules/RuleEditorController.h"

#include "support/PrintGeometry.h"
#include "ui/editors/EditorTest.h"
#include "ui/editors/rules/GridPicker.h"
#include "ui/kit/controls/Switch.h"

#include <limits>

namespace kestrun {

namespace {

using testing::Contains;

struct RuleEditor : EditorTest {
    // The fields left out keep their defaults, which make the rule enabled and without a title
    // filter.
    void store(const std::string& app, const RuleAction& action = RuleAction::Retile{}) {
        rules.add({.id = Uuid::random(), .app = app, .action = action});
    }

    QWidget* open() {
        editor.close();
        editor.show();
        return Widgets::window("rule-editor");
    }

    std::vector<Rule> saved() const { return Rules::decode(dataFolder.read("rules.json")).value(); }
    // Looks at the last rule only; std::get throws if that rule has another kind of action, which
    // fails the test.
    RuleAction::Slot savedSlot() const { return std::get<RuleAction::Slot>(saved().back().action.value); }
    static QWidget* area(const QWidget* window) { return Widgets::all<GridPicker>(window).at(0); }
    static QComboBox* picker(const QWidget* window, std::size_t index) {
        return Widgets::all<QComboBox>(window).at(index);
    }

    RuleStore& rules = engine.rules;
    RuleEditorController editor{ui, rules};
};

TEST_F(RuleEditor, AddsAnyNumberOfRulesForARunningApplication) {
    QWidget* window = open();
    EXPECT_THAT(Widgets::texts(window), Contains("Choose an app with ＋ at the bottom left."));
    User::click(Widgets::withHelp(window, "Add a rule"));
    EXPECT_EQ(menuItems(), (Texts{"-", "Other App…"}));
    Widgets::openMenu()->close();

    desktop.addWindow("Editor");
    // The same app may have several rules, so the second round adds another one and selects it.
    for (int i = 0; i < 2; ++i) {
        User::click(Widgets::withHelp(window, "Add a rule"));
        User::choose(Widgets::openMenu(), "Editor");
    }
    retype(window, " notes ");
    EXPECT_EQ(field(window)->text(), " notes ");
    EXPECT_EQ(listed(window), (Texts{"Editor", "Re-tile", "Editor「notes」", "Re-tile"}));
    EXPECT_EQ(saved()[1], (Rule{saved()[1].id, true, "org.example.Editor", "notes"}));
    retype(window, "  ");
    // A blank filter is stored as no filter at all, not as an empty string.
    EXPECT_EQ(saved()[1].titleContains, std::nullopt);
}

TEST_F(RuleEditor, DraggingSetsThePriorityAndKeepsTheSelection) {
    for (const char* app : {"a", "b", "c"}) store(app);
    QWidget* window = open();
    User::click(rows(window)[1]);
    dragRow(rows(window)[0], 2);
    EXPECT_EQ(saved()[0].app + saved()[1].app + saved()[2].app, "bca");
    // b was selected at index 1 and is now at index 0. Deleting b, not c, proves that the
    // selection follows the rule and not its position.
    User::click(Widgets::withHelp(window, "Delete the selected rule"));
    EXPECT_EQ(listed(window), (Texts{"c", "Re-tile", "a", "Re-tile"}));
}

TEST_F(RuleEditor, TheSwitchWorksBothWaysAndLeavesTheTitleAlone) {
    store("a");
    QWidget* window = open();
    Switch* enabled = Widgets::all<Switch>(window).at(0);
    User::click(enabled);
    EXPECT_FALSE(saved()[0].enabled);

    retype(window, "draft ");
    Rule changed = saved()[0];
    changed.enabled = true;
    // The file holds the trimmed "draft" while the field still ends in a space. If this update
    // rewrote the field, typing on would give "drafttwo".
    rules.update(changed);
    User::type(window, "two");
    EXPECT_TRUE(enabled->isChecked());
    EXPECT_EQ(saved()[0], (Rule{changed.id, true, "a", "draft two"}));
}

TEST_F(RuleEditor, AnotherKindStartsAfreshAndTheSameKindChangesNothing) {
    store("a");
    QWidget* window = open();
    const auto choose = [&](const char* kind) {
        User::click(Widgets::withText(window, kind), {}, QPoint(8, 10));
    };
    choose("Apply a preset to the new window");
    pick(Widgets::withText(window, "Left Half"), "Center");
    // Choosing the kind that is already set must keep Center and not go back to Left Half.
    choose("Apply a preset to the new window");
    EXPECT_EQ(saved()[0].action, PresetCommand::center);

    choose("Place the new window on the grid");
    EXPECT_EQ(savedSlot(), (RuleAction::Slot{{{2, 1}, {0, 0}, {0, 0}}}));
    // The starting grid of 2 × 1 is not among the picker's choices, so nothing is selected there.
    EXPECT_EQ(picker(window, 0)->currentIndex(), -1);
    pick(picker(window, 0), "12 × 8");
    // The area keeps its share of the grid: the left one of 2 columns becomes columns 0 to 5 of
    // 12, and the single row becomes rows 0 to 7. Both corners are inclusive.
    EXPECT_EQ(savedSlot().slot, (GridSlot{{12, 8}, {0, 0}, {5, 7}}));

    choose("Re-tile the app's windows");
    EXPECT_EQ(saved()[0].action, RuleAction::Retile{});
    EXPECT_TRUE(Widgets::all<QComboBox>(window).empty());
}

TEST_F(RuleEditor, TheAreaTakesClicksAndDragsAndReportsOnlyChanges) {
    store("a", RuleAction::Slot{{{6, 4}}, "main"});
    QWidget* window = open();
    // Drags from the last cell to a point beyond the top left corner: the end is clamped to cell
    // 0, 0 and the corners are stored in ascending order.
    User::drag(area(window), {230, 140}, {-50, -50});
    EXPECT_EQ(savedSlot(), (RuleAction::Slot{{{6, 4}, {0, 0}, {5, 3}}, "main"}));

    int changes = 0;
    const Subscription counting = rules.changed.connect([&] { ++changes; });
    // Both points lie in cell 2, 1, so the whole drag may report just one change.
    User::drag(area(window), {85, 40}, {115, 70});
    EXPECT_EQ(savedSlot().slot, (GridSlot{{6, 4}, {2, 1}, {2, 1}}));
    EXPECT_EQ(changes, 1);
}

TEST_F(RuleEditor, KeepsADisplayThatIsNotConnected) {
    store("a", RuleAction::Slot{{{6, 4}}, "HDMI-1"});
    QWidget* window = open();
    EXPECT_EQ(picker(window, 1)->currentText(), "HDMI-1 (not connected)");
    desktop.screens.addSecondary();
    EXPECT_EQ(picker(window, 1)->currentText(), "HDMI-1");
    // Two fixed choices and HDMI-1: the entry for the absent display has been replaced, not joined
    // by a second one.
    EXPECT_EQ(picker(window, 1)->count(), 3);

    pick(picker(window, 1), "Main display");
    EXPECT_EQ(savedSlot().screen, "main");
    pick(picker(window, 1), "Display where the window opens");
    EXPECT_EQ(savedSlot().screen, std::nullopt);
}

TEST_F(RuleEditor, OpensAndRepairsAnEmptyOrEnormousGrid) {
    // The L suffixes give the list a single element type, without which its type could not be
    // deduced.
    for (const std::int64_t count : {0L, -4L, 200L, std::numeric_limits<std::int64_t>::max()}) {
        // Cells count from 0, so a corner at count lies outside even a valid grid: 200 columns end
        // at 199.
        GridSlot broken{.to = {count, count}};
        broken.grid.cols = broken.grid.rows = count;
        store("a", RuleAction::Slot{broken});
        QWidget* window = open();
        // Each round adds a rule, and open() selects the first, so the newest has to be clicked.
        // The grab then forces the broken grid to be painted.
        User::click(rows(window).back());
        EXPECT_FALSE(window->grab().isNull());
        User::drag(area(window), {0, 0}, {245, 155});
        EXPECT_GE(savedSlot().slot.grid.cols, 1);
        pick(picker(window, 0), "4 × 2");
        EXPECT_EQ(savedSlot().slot, (GridSlot{{4, 2}, {0, 0}, {3, 1}})) << count;
    }
}

TEST_F(RuleEditor, IsDrawnInEveryLanguageAndAppearance) {
    snapshot("rules-empty", [&] { return open(); });
    desktop.addWindow("Editor");
    store("org.example.Editor", RuleAction::Slot{{{6, 4}, {1, 0}, {3, 2}}, "DP-2"});
    rules.add({Uuid::random(), false, "org.example.Editor", "notes", PresetCommand::topLeft});
    store("org.example." + std::string(60, 'x'));
    for (const std::size_t row : {0, 1, 2})
        snapshot(concat("rules-", row), [&] {
            User::click(rows(open())[row]);
            return editor.window();
        });
}

} // namespace

} // namespace kestrun
