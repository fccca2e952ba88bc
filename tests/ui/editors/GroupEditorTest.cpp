/*
 * Works the group editor with simulated clicks, keys and drags, then checks the texts on screen
 * and the groups decoded from groups.json. A test usually fills the engine's store, calls open()
 * and finds widgets by text, help or place in a list. List 0 is the sidebar, with a name and a
 * member count per group; list 1 holds the selected group's members. A store call made while the
 * window is open plays a change from elsewhere, which the window has to follow.
 */
#include "ui/editors/groups/GroupEditorController.h"

#include "support/ui/ScaledScreens.h"
#include "ui/editors/EditorTest.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QScrollBar>

namespace kestrun {

namespace {

using testing::Contains;

struct GroupEditor : EditorTest {
    // The qualified call reaches the add() of ListStore, which takes a whole group; the plain
    // groups.add() used for the long list takes no argument.
    void store(const std::string& name, Texts members = {}) {
        groups.ListStore::add({Uuid::random(), name, std::move(members)});
    }

    // Closing first makes the window start over with the first group selected, so widget pointers
    // from before the call must not be used again.
    QWidget* open() {
        editor.close();
        editor.show();
        return Widgets::window("group-editor");
    }

    // Reads the file anew each time, so it shows what was written and not just what the store
    // holds; value() throws if decoding fails.
    std::vector<AppGroup> saved() const { return AppGroups::decode(dataFolder.read("groups.json")).value(); }

    GroupStore& groups = engine.groups;
    GroupEditorController editor{ui, groups};
};

TEST_F(GroupEditor, AddsTheFirstGroupFromTheEmptyStateAndClosesOnEscape) {
    QWidget* window = open();
    EXPECT_EQ(window->size(), QSize(840, 564));
    EXPECT_FALSE(Widgets::withHelp(window, "Delete the selected group")->isEnabled());

    User::click(Widgets::withText(window, "Add Group"));
    User::click(Widgets::withHelp(window, "Add Group"));
    EXPECT_EQ(listed(window), (Texts{"Group 1", "0", "Group 2", "0"}));
    EXPECT_EQ(field(window)->text(), "Group 2");
    EXPECT_EQ(listed(window, 1), Texts{"Choose members with Add App"});
    EXPECT_EQ(saved().size(), 2);

    User::key(window, Qt::Key_Escape);
    EXPECT_EQ(editor.window(), nullptr);
    EXPECT_EQ(field(open())->text(), "Group 1");
}

TEST_F(GroupEditor, StoresTheNameAsItIsTypedButTrimmedAndNeverBlank) {
    store("Work");
    store("Play");
    QWidget* window = open();
    retype(window, "  Deep work ");
    EXPECT_EQ(saved()[0].name, "Deep work");
    EXPECT_EQ(field(window)->text(), "  Deep work ");

    // A blank name is not stored: leaving the field for its own row, or for another one, keeps the
    // last good name.
    retype(window, " ");
    User::click(rows(window)[0]);
    EXPECT_EQ(field(window)->text(), "Deep work");
    retype(window, " ");
    User::click(rows(window)[1]);
    EXPECT_EQ(listed(window), (Texts{"Deep work", "0", "Play", "0"}));
    User::key(window, Qt::Key_Up);
    EXPECT_EQ(field(window)->text(), "Deep work");
}

TEST_F(GroupEditor, DeletingSelectsTheFollowerThenTheLastThenNothing) {
    for (const char* name : {"A", "B", "C"}) store(name);
    QWidget* window = open();
    User::click(rows(window)[1]);
    // With B selected, deleting it selects its follower C; C is then the last, so deleting it
    // falls back to A.
    for (const char* next : {"C", "A"}) {
        User::click(Widgets::withHelp(window, "Delete the selected group"));
        EXPECT_EQ(field(window)->text(), next);
    }
    User::click(Widgets::withHelp(window, "Delete the selected group"));
    EXPECT_THAT(Widgets::texts(window), Contains("Add Group"));
    EXPECT_TRUE(saved().empty());
}

TEST_F(GroupEditor, AddsRunningAndInstalledApplicationsOnce) {
    desktop.addWindow("Terminal");
    desktop.installed.add("Mail");
    store("Work");
    QWidget* window = open();
    User::click(Widgets::withText(window, "Add App"));
    EXPECT_EQ(menuItems(), (Texts{"Terminal", "-", "Other App…"}));
    User::choose(Widgets::openMenu(), "Terminal");

    // Escape leaves 1 member, the first Return adds Mail for 2, and the second picks Mail again,
    // which must stay at 2.
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return}) {
        User::click(Widgets::withText(window, "Add App"));
        EXPECT_EQ(menuItems(), (Texts{"(No running apps to add)", "-", "Other App…"}));
        User::choose(Widgets::openMenu(), "Other App…");
        User::key(Widgets::window("app-chooser"), answer);
        EXPECT_EQ(saved()[0].bundleIDs.size(), answer == Qt::Key_Escape ? 1 : 2);
    }
    EXPECT_EQ(listed(window, 1), (Texts{"Terminal", "Mail", "Not running"}));
}

TEST_F(GroupEditor, ReordersAndRemovesMembersAndSetsTheArrangement) {
    store("Work", {"a", "b", "c"});
    QWidget* window = open();
    // Rows are looked up afresh for each drag: a, b, c becomes b, c, a, then a moves up one, and a
    // drop within its own row changes nothing.
    dragRow(rows(window, 1)[0], 2);
    EXPECT_EQ(saved()[0].bundleIDs, (Texts{"b", "c", "a"}));
    dragRow(rows(window, 1)[2], -1);
    dragRow(rows(window, 1)[0], 0);
    EXPECT_EQ(saved()[0].bundleIDs, (Texts{"b", "a", "c"}));

    User::click(Widgets::withHelp(rows(window, 1)[1], "Remove from group"));
    pick(Widgets::withText(window, "Auto"), "Large on the left");
    EXPECT_EQ(saved()[0].bundleIDs, (Texts{"b", "c"}));
    EXPECT_EQ(saved()[0].arrangement, TileArrangement::mainLeft);
}

TEST_F(GroupEditor, ADragEndsWhenTheListChangesUnderIt) {
    store("Work", {"a", "b", "c"});
    QWidget* window = open();
    const QPoint above = rows(window, 1)[0]->mapTo(window, QPoint(40, 0));
    User::press(rows(window, 1)[2]);
    User::moveTo(window, above);
    // Two of the three rows go in mid-drag; the release must not carry out a move begun on the old
    // list.
    groups.update({groups.groups()[0].id, "Work", {"a"}});
    User::release(window, above);
    EXPECT_EQ(saved()[0].bundleIDs, Texts{"a"});
}

TEST_F(GroupEditor, ShowsChangesFromElsewhereWithoutDisturbingTheTypist) {
    store("Work");
    QWidget* window = open();
    AppGroup changed{groups.groups()[0].id, "Renamed", {"a"}, TileArrangement::row};
    groups.update(changed);
    QLineEdit* name = field(window);
    EXPECT_EQ(name->text(), "Renamed");
    EXPECT_THAT(Widgets::texts(window), Contains("Side by side"));

    retype(window, "Writing");
    name->setSelection(1, 3);
    // Adding a group changes the sidebar but must keep the very same field, with its focus and
    // selection: 3 characters from index 1 of "Writing" are "rit".
    store("New");
    EXPECT_EQ(listed(window), (Texts{"Writing", "1", "New", "0"}));
    ASSERT_EQ(field(window), name);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->selectedText(), "rit");

    User::key(window, Qt::Key_End);
    // Composed text is not part of text() until it is committed, so an unmoved caret rectangle is
    // the sign that the update left it alone.
    QInputMethodEvent composing("にほ", {});
    QApplication::sendEvent(name, &composing);
    const auto caret = name->inputMethodQuery(Qt::ImCursorRectangle);
    groups.update(changed);
    EXPECT_EQ(name->text(), "Writing");
    EXPECT_EQ(name->inputMethodQuery(Qt::ImCursorRectangle), caret);
}

TEST_F(GroupEditor, ALongListScrollsToANewGroupAndOtherwiseStaysPut) {
    for (int i = 0; i < 40; ++i) groups.add();
    QWidget* window = open();
    User::click(Widgets::withHelp(window, "Add Group"));
    QScrollBar* bar = listIn(window)->verticalScrollBar();
    EXPECT_EQ(rows(window).back()->visibleRegion().boundingRect(), rows(window).back()->rect());

    // The rename changes the row's text in the sidebar, which must not scroll the list back to the
    // selected row.
    bar->setValue(100);
    retype(window, "Last");
    EXPECT_EQ(bar->value(), 100);
}

TEST_F(GroupEditor, IsDrawnInEveryLanguageAndAppearance) {
    snapshot("groups-empty", [&] { return open(); });
    desktop.addWindow("Terminal");
    desktop.installed.add("Mail");
    store("Development", {"org.example.Terminal", "org.example.Mail", "org.example." + std::string(60, 'x')});
    store("A group whose name is much too long for the sidebar");
    snapshot("groups", [&] { return open(); });
}

TEST_F(GroupEditor, OnScaledDisplaysItScrollsAsAWholeAndKeepsRoomForItsLists) {
    store("Development",
          {"org.example.Terminal", "org.example.Mail", "org.example.Notes", "org.example.Web"});
    for (const Screen& screen : scaledScreens()) {
        desktop.screens.set({screen});
        // Opened anew per screen, so that the window is laid out for that screen before anything
        // is measured.
        QWidget* window = open();
        Widgets::settle();
        EXPECT_THAT(Widgets::clippedTexts(window), testing::IsEmpty()) << screen.name;
        EXPECT_THAT(Widgets::squeezedLists(window), testing::IsEmpty()) << screen.name;
    }
}

} // namespace

} // namespace kestrun
