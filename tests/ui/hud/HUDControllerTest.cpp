/*
 * Drives the panel with keys, clicks, drags and changes of focus, and checks what becomes of the
 * faked windows, of the panel itself and of the list it shows. The list starts with three windows,
 * inbox in row 0, and select() takes such row numbers. Writing to a fake window's fields sends no
 * notice, so tests use that to make the list stale, and hud.show() or a failed action reads it
 * again. Restacking and delayed reads run on the faked clock, which makes desktop.advance() part
 * of those tests.
 */
#include "core/shortcuts/KeyCode.h"
#include "ui/hud/HUDTest.h"

#include <QScrollArea>

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Opens the panel and lets pending layout finish, so tests start with final sizes and positions.
struct PanelController : HUDTest {
    PanelController() {
        hud.show();
        Widgets::settle();
    }

    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { User::key(panel(), key, modifiers); }

    // Finds the strip by its tooltip and moves it by the given offset from the point it was
    // grabbed at. The strip travels with the panel, so several calls add up.
    static void dragPanel(QPoint by) {
        auto* strip = tip("Drag to move (double-click to recenter)");
        User::drag(strip, {400, 10}, QPoint(400, 10) + by);
    }

    // Tells whether the window's process is being observed for focus changes, which shows that the
    // panel has let go of an application it no longer follows.
    bool followsFocusOf(const FakeWindow& window) const {
        return desktop.isObserved(window.pid(), Accessibility::Notification::focusedWindowChanged);
    }
};

TEST_F(PanelController, OpensAboveTheMiddleAndThenWhereTheUserLeftIt) {
    const Rect centered = panel()->frame();
    EXPECT_EQ(centered.midX(), 720);
    // The usable part of the display runs from y 25 to 900, with its middle at 462.5, so 375 lies
    // above it.
    EXPECT_EQ(centered.midY(), 375);

    desktop.screens.addSecondary();
    desktop.addWindow("Player", {1600, 100, 600, 400}, "film");
    // A new window takes the focus and would draw the list to its own display. Focusing inbox
    // again leaves the drag as the only reason for the list to change.
    desktop.focus(inbox);
    // Three drags of 450 carry the panel 1350 to the right, so its middle goes from x 720 to about
    // 2070, beyond the first display's edge at 1440. The list then shows the display under the
    // panel.
    for (int i = 0; i < 3; ++i) dragPanel({450, 15});
    EXPECT_THAT(titles(), ElementsAre("Player — film"));
    const Rect moved = panel()->frame();
    const auto reopenedFrame = [&] {
        hud.hide();
        hud.show();
        return panel()->frame();
    };
    EXPECT_EQ(reopenedFrame(), moved);

    // Without the second display the remembered place is out of reach and the panel opens
    // centered. The place is not forgotten, though, and counts again once the display returns.
    desktop.screens.set({FakeScreens::primary()});
    EXPECT_EQ(reopenedFrame(), centered);
    desktop.screens.addSecondary();
    EXPECT_EQ(reopenedFrame(), moved);

    User::doubleClick(tip("Drag to move (double-click to recenter)"));
    EXPECT_EQ(reopenedFrame(), centered);
    EXPECT_THAT(titles(), SizeIs(3));
}

TEST_F(PanelController, OnASmallDisplayItShrinksToFitAndOnlyItsSectionsScroll) {
    const auto* sections = Widgets::all<QScrollArea>(panel()).at(0)->widget();
    const QSize natural = sections->size();
    // 1920 by 1080 pixels at two pixels a point, less a dock along the bottom.
    desktop.screens.set({{"small", {100, 0, 960, 540}, {100, 0, 960, 524}}});
    hud.show();
    EXPECT_EQ(panel()->frame(), (Rect{100, 0, 960, 524}));
    Widgets::settle();
    // The sections keep their full size inside a smaller viewport, so they scroll and are not
    // squeezed. That also puts the Undo button out of view below, while the controls in the frame
    // stay visible.
    EXPECT_EQ(sections->size(), natural);
    for (const auto* control : {text("Keep open"), tip("Settings"), tip("Close")})
        EXPECT_TRUE(Widgets::isWithinWindow(control)) << Widgets::help(control);
    EXPECT_FALSE(Widgets::isWithinWindow(text("Undo  9")));
}

TEST_F(PanelController, HoweverLongASavedListIsOnlyTheListScrolls) {
    const auto* sections = Widgets::all<QScrollArea>(panel()).at(0)->widget();
    const QSize natural = sections->size();
    // Far more entries than fit. The sections must not grow with them, or the buttons around the
    // list would be pushed out of the window.
    for (int i = 0; i < 40; ++i)
        engine.workspaces.add(engine.workspaceService.capture("Desk " + std::to_string(i), true));
    User::click(text("Spaces"));
    Widgets::settle();
    EXPECT_EQ(sections->size(), natural);
    for (const auto* control : {text("Undo  9"), text("Manage Workspaces…")})
        EXPECT_TRUE(Widgets::isWithinWindow(control)) << Widgets::help(control);
}

TEST_F(PanelController, ShortcutHidesItOnlyWhileItHasTheKeyboard) {
    User::focusElsewhere();
    // The panel is visible but lacks the keyboard, so the first toggle only hands it over. The
    // wait is needed because the window system does that asynchronously.
    hud.toggle();
    ASSERT_TRUE(Widgets::waitUntil([] { return panel() && panel()->isKey(); }));
    hud.toggle();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(followsFocusOf(inbox));
}

TEST_F(PanelController, WithoutKeepOpenAnActionOrAClickElsewhereHidesIt) {
    // The click is aimed near the top left corner of the control and not at its middle.
    User::click(text("Keep open"), {}, QPoint(8, 8));
    EXPECT_FALSE(settings.panelKeepOpen());
    User::focusElsewhere();
    EXPECT_EQ(panel(), nullptr);

    hud.show();
    key(Qt::Key_2);
    EXPECT_EQ(inbox.frame, leftHalf);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(PanelController, LettersGoByPositionAndNeverCycle) {
    // On a French keyboard the key in the place of A types Q.
    for (int press = 0; press < 2; ++press) {
        User::key(panel(), Qt::Key_Q, {}, FakeKeyboardLayout::scanCode(KeyCode::a));
        EXPECT_EQ(inbox.frame, leftHalf);
    }
    key(Qt::Key_Down);
    // Holding modifiers, as in the global shortcuts, does not keep a digit from working. The 9
    // that follows undoes this placement.
    key(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(b.frame, rightHalf);
    key(Qt::Key_9);
    EXPECT_EQ(b.frame, (Rect{200, 150, 600, 400}));
    key(Qt::Key_Escape);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(PanelController, ReturnHidesItAndBringsTheWindowBack) {
    a.minimized = true;
    // Showing the open panel again makes it read the window's new minimized state.
    hud.show();
    select({2});
    key(Qt::Key_Return);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(a.minimized);
    EXPECT_EQ(arranger.windows().frontWindow(), a.handle);
}

TEST_F(PanelController, TilesInListOrderAndKeepsTheSelection) {
    // The rows are given in reverse, yet row 1 gets the left half and row 2 the right, because
    // tiling goes by the list and not by the order of selecting.
    select({2, 1});
    key(Qt::Key_1);
    EXPECT_EQ(b.frame, leftHalf);
    EXPECT_EQ(a.frame, rightHalf);
    EXPECT_THAT(selection(), ElementsAre(1, 2));

    b.minimized = true;
    hud.show();
    key(Qt::Key_0);
    // Tiling everything leaves out minimized windows, so inbox shares the display with one other
    // window and gets exactly half.
    EXPECT_EQ(inbox.frame, leftHalf);
    EXPECT_TRUE(b.minimized);
}

TEST_F(PanelController, WindowThatClosedOrLeftGivesFeedbackAndAFreshList) {
    // Even with keep open turned off, an action that found no window must leave the panel up, or
    // the user would miss the feedback.
    model.setKeepOpen(false);
    desktop.screens.addSecondary();
    select({1, 2});
    // One closed window out of two is enough for the whole arrangement to report NoWindow.
    desktop.close(b);
    model.arrange(TileArrangement::row);
    EXPECT_THAT(titles(), SizeIs(2));

    // Moves the window to the second display without any notice, so the model still lists it when
    // the action arrives.
    inbox.frame.x = 1600;
    model.perform("A");
    EXPECT_THAT(titles(), ElementsAre("Editor — a.txt"));

    desktop.close(a);
    model.place({{2, 1}, {0, 0}, {0, 0}});
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_EQ(outcomes, std::vector<Arranger::Outcome>(3, Arranger::NoWindow{}));
    EXPECT_NE(panel(), nullptr);
}

TEST_F(PanelController, NextDisplayTakesTheWindowOffTheList) {
    desktop.screens.addSecondary();
    key(Qt::Key_8);
    EXPECT_GE(inbox.frame.x, 1440);
    EXPECT_THAT(titles(), SizeIs(2));
}

TEST_F(PanelController, GlobalActionsTargetTheSelectedApplications) {
    std::optional<Target> target;
    bool wasShown = false;
    hud.performCommand = [&](const Command&, const std::optional<Target>& given) {
        target = given;
        // Noted inside the callback, since only there can it be told whether the panel was hidden
        // before or after the command ran.
        wasShown = panel() != nullptr;
    };
    // Rows 1 and 2 belong to one application and give a single app target. Rows 0 and 2 below
    // belong to two, which makes a group in the order of the list.
    select({1, 2});
    model.perform("G");
    EXPECT_EQ(target, Target::app(a.pid()));
    EXPECT_TRUE(wasShown);

    select({0, 2});
    model.perform("R");
    EXPECT_THAT(std::get<AppGroup>(target.value().value).bundleIDs,
                ElementsAre("org.example.Mail", "org.example.Editor"));
    EXPECT_FALSE(wasShown);
}

TEST_F(PanelController, ListFollowsTheFocusAcrossDisplaysButNotToAPalette) {
    desktop.focus(a);
    EXPECT_EQ(model.selected().front().window, a.handle);
    desktop.focus(b);
    EXPECT_EQ(model.selected().front().window, b.handle);
    EXPECT_FALSE(followsFocusOf(inbox));

    // A window of another subrole, such as a palette, gets the focus without being followed, so
    // the list keeps its three rows.
    inbox.subrole = AX::otherSubrole;
    desktop.focus(inbox);
    EXPECT_THAT(titles(), SizeIs(3));

    desktop.screens.addSecondary();
    desktop.addWindow("Player", {1600, 100, 600, 400}, "film");
    EXPECT_THAT(titles(), ElementsAre("Player — film"));
    EXPECT_THAT(texts(), Contains("HDMI-1"));
}

TEST_F(PanelController, BringingWindowsBackKeepsTheirSelectionAndTheKeyboard) {
    b.minimized = true;
    hud.show();
    select({1, 2});
    // Takes the keyboard from the panel, so the last check can show that it was given back after
    // the windows were raised.
    desktop.ownWindows.focused = 0;
    model.arrange(TileArrangement::row);
    desktop.advance(1);
    EXPECT_FALSE(b.minimized);
    EXPECT_EQ(arranger.windows().frontWindow(), b.handle);
    // Minimized windows are listed last, so this one moves ahead of its neighbor when it returns.
    // The selection has to follow the windows and not the row numbers.
    EXPECT_THAT(windowsOf(model.selected()), ElementsAre(b.handle, a.handle));
    EXPECT_EQ(desktop.ownWindows.focused, panel()->winId());
}

TEST_F(PanelController, ReorderingRestacksAlsoWindowsOfOneApplicationAroundAnother) {
    // Moves inbox from row 0 to row 1, between two windows of one application. Raising that
    // application as a whole could not produce this order.
    key(Qt::Key_Down, Qt::AltModifier);
    desktop.advance(2);
    EXPECT_EQ(desktop.stacking(), (std::vector<AXWindow>{b, inbox, a}));
    EXPECT_EQ(windowsOf(model.windows()), desktop.stacking());
    EXPECT_THAT(selection(), ElementsAre(1));
}

TEST_F(PanelController, WindowRaisedDuringARestackingEndsOnTop) {
    key(Qt::Key_Down, Qt::AltModifier);
    // Return comes while the restacking is still under way. The window it raises has to end in
    // front, with the others keeping their new order behind it.
    key(Qt::Key_Return);
    desktop.advance(2);
    EXPECT_EQ(desktop.stacking(), (std::vector<AXWindow>{inbox, b, a}));
}

TEST_F(PanelController, SecondReorderTakesOverFromTheFirst) {
    key(Qt::Key_Down, Qt::AltModifier);
    // Only a tenth of a second passes, so the first reorder is unfinished. The second starts from
    // the list as already changed and takes inbox on to row 2.
    desktop.advance(0.1);
    key(Qt::Key_Down, Qt::AltModifier);
    desktop.advance(2);
    EXPECT_EQ(desktop.stacking(), (std::vector<AXWindow>{b, a, inbox}));
    EXPECT_THAT(selection(), ElementsAre(2));
}

TEST_F(PanelController, ListIsReadAgainAWhileAfterARestore) {
    model.onRestoreWorkspace({.name = "Desk"});
    EXPECT_THAT(requests, ElementsAre("restore Desk"));
    // Stands for a window that the restore moves later. The list still has the old frame after 1.1
    // seconds and the new one by 1.3.
    inbox.frame = leftHalf;
    desktop.advance(1.1);
    EXPECT_NE(model.windows().front().frame, leftHalf);
    desktop.advance(0.2);
    EXPECT_EQ(model.windows().front().frame, leftHalf);
}

TEST_F(PanelController, KeepsItsWindowBetweenOpeningsUntilTheLanguageChanges) {
    const auto* first = panel();
    hud.hide();
    hud.show();
    EXPECT_EQ(panel(), first);

    // The open panel keeps its English texts. The change takes effect with the next show().
    settings.setLanguage(AppLanguage::japanese);
    EXPECT_THAT(texts(), Contains("Keep open"));
    hud.show();
    EXPECT_THAT(texts(), Contains("開いたままにする"));
}

} // namespace
} // namespace kestrun
