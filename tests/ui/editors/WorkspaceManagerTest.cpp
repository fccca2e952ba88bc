/*
 * Works the workspace manager's window and the alerts it opens, and checks the texts on screen,
 * the workspaces decoded from workspaces.json and the callbacks that were fired. The alerts are
 * windows of their own: one asks for the name of a new workspace, the other confirms that a layout
 * is replaced. The constructor turns the manager's callbacks into lines of text in feedback, so a
 * test can compare what was reported, and in which order, with a plain list. An empty list shows
 * that nothing was reported.
 */
#include "ui/editors/workspaces/WorkspaceManagerController.h"

#include "support/ui/ScaledScreens.h"
#include "ui/editors/EditorTest.h"
#include "ui/editors/workspaces/WorkspacePreview.h"
#include "ui/kit/controls/CheckBox.h"

namespace kestrun {

namespace {

using testing::Contains;
using testing::IsSupersetOf;

struct WorkspaceManager : EditorTest {
    WorkspaceManager() {
        manager.onRestore = [this](const Workspace& workspace) {
            feedback.push_back("restore " + workspace.name);
        };
        manager.onNotTrusted = [this] { feedback.emplace_back("not trusted"); };
        manager.onSaveFailed = [this](const std::string& name, const std::string& reason) {
            feedback.push_back("failed " + name + ": " + reason);
        };
    }

    // Gives each workspace one window on the main display and one on DP-2, the second without a
    // title, and leaves the launching of apps off. The corners are inclusive, so leftHalf covers
    // columns 0 to 11.
    void store(const std::string& name) {
        const GridSlot leftHalf{Workspace::grid, {0, 0}, {11, 23}};
        workspaces.add({Uuid::random(),
                        name,
                        {{"org.example.Editor", "notes.txt", "main", leftHalf},
                         {"org.example.Mail", {}, "DP-2", leftHalf}},
                        false});
    }

    QWidget* open() {
        manager.close();
        manager.show();
        return Widgets::window("workspace-manager");
    }

    // Returns null while no alert is shown, which the tests use to check that one has closed.
    static QWidget* alert() { return Widgets::window("alert"); }

    // Needs the manager's window to be open, since the button is looked up there; the key then
    // goes to the alert.
    void replace(Qt::Key answer) const {
        User::click(Widgets::withText(manager.window(), "Replace with Current Layout…"));
        User::key(alert(), answer);
    }

    std::vector<Workspace> saved() const {
        return WorkspaceFile::decode(dataFolder.read("workspaces.json")).value();
    }

    // Declared before manager, and so destroyed after it: the callbacks that append here never
    // outlive the list.
    Texts feedback;
    WorkspaceStore& workspaces = engine.workspaces;
    WorkspaceManagerController manager{ui, workspaces, engine.workspaceService, platform.accessibility};
};

TEST_F(WorkspaceManager, SelectsTheFirstSavedWorkspaceAndKeepsItWhenMoreAreSaved) {
    desktop.addWindow("Editor");
    QWidget* window = open();
    EXPECT_EQ(listed(window), Texts{"None yet"});
    User::click(Widgets::withText(window, "Save Current Layout…"));
    // The suggested name is selected when the alert opens, so typing replaces it; the spaces
    // around the new name are trimmed.
    User::type(alert(), " Writing ");
    // The box starts out ticked, as the second save shows by leaving it alone, so this click turns
    // launching off.
    User::click(Widgets::all<CheckBox>(alert()).at(0), {}, QPoint(8, 10));
    User::click(Widgets::withText(alert(), "Save"));
    EXPECT_EQ(field(window)->text(), "Writing");
    EXPECT_FALSE(saved()[0].launchMissingApps);

    User::click(Widgets::withHelp(window, "Save the current layout as a new workspace"));
    // A blank name falls back to the suggestion. That is Workspace 1, although one workspace
    // exists already, because the number depends on the names in use.
    retype(alert(), " ");
    User::key(alert(), Qt::Key_Return);
    EXPECT_EQ(listed(window), (Texts{"Writing", "1", "Workspace 1", "1"}));
    EXPECT_EQ(field(window)->text(), "Writing");
    EXPECT_TRUE(saved()[1].launchMissingApps);
    EXPECT_EQ(feedback, Texts{});
}

TEST_F(WorkspaceManager, AsksWithoutItsWindowAndStoresNothingOnCancel) {
    store("Workspace 1");
    manager.promptSave();
    EXPECT_EQ(field(alert())->selectedText(), "Workspace 2");
    open();
    // The alert was opened without the manager's window and must survive its closing.
    manager.close();
    ASSERT_NE(alert(), nullptr);
    User::key(alert(), Qt::Key_Escape);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(saved().size(), 1);
}

TEST_F(WorkspaceManager, ShowsRenamesAndRestoresTheSelectedWorkspace) {
    desktop.installed.add("Editor");
    store("A");
    store("B");
    QWidget* window = open();
    EXPECT_TRUE(field(window)->hasFocus());
    // Editor is installed and appears by name, while Mail is not and appears by its identifier.
    // The display is named only for the window that is not on the main one.
    EXPECT_EQ(listed(window, 1), (Texts{"Editor", "notes.txt", "org.example.Mail", "(Any title)", "DP-2"}));
    EXPECT_THAT(Widgets::texts(window), IsSupersetOf({"Layout (2 windows)", "1 on other displays"}));

    User::click(rows(window)[1]);
    // The click on the row has put the caret behind "B", so the typing makes "Big ", which is
    // stored trimmed.
    User::type(window, "ig ");
    User::click(Widgets::all<CheckBox>(window).at(0), {}, QPoint(8, 10));
    EXPECT_EQ(saved()[1].name, "Big");
    EXPECT_TRUE(saved()[1].launchMissingApps);
    // Clicking the row again ends the edit, and the field takes over the stored name without the
    // trailing space.
    User::click(rows(window)[1]);
    EXPECT_EQ(field(window)->text(), "Big");

    User::key(window, Qt::Key_Return);
    EXPECT_EQ(feedback, Texts{"restore Big"});
    User::click(Widgets::withHelp(window, "Show the saved file in Finder"));
    EXPECT_EQ(desktop.shell.revealed, std::vector{dataFolder / "workspaces.json"});
}

TEST_F(WorkspaceManager, ShowsADirectionControlOfANameOrTitleAsASpaceButEditsTheNameAsStored) {
    desktop.addWindow("Terminal");
    desktop.installed.add("\u202EMail");
    const GridSlot leftHalf{Workspace::grid, {0, 0}, {11, 23}};
    workspaces.add({Uuid::random(),
                    "Turned\u202Ecod.exe",
                    {{"org.example.\u202EMail", "\u2067Inbox\u2069 (2)", "main", leftHalf}},
                    false});
    QWidget* window = open();
    EXPECT_EQ(listed(window), (Texts{"Turned cod.exe", "1"}));
    // Each control becomes one space. The one after "Inbox" therefore stands next to the space
    // that was already there, which makes two.
    EXPECT_EQ(listed(window, 1), (Texts{" Mail", " Inbox  (2)"}));
    // The field shows the raw name, so that an edit elsewhere in it does not silently change the
    // stored characters.
    EXPECT_EQ(field(window)->text(), "Turned\u202Ecod.exe");

    User::click(Widgets::withText(window, "Replace with Current Layout…"));
    EXPECT_THAT(Widgets::texts(alert()), Contains("Replace \"Turned cod.exe\" with the current layout?"));
    User::key(alert(), Qt::Key_Escape);
}

TEST_F(WorkspaceManager, TheReturnThatEndsARenameMovesNoWindow) {
    store("A");
    QWidget* window = open();
    User::type(window, "rt");
    // The first Return only ends the edit. Restoring takes a second one, so that finishing a name
    // does not rearrange the desktop.
    User::key(window, Qt::Key_Return);
    EXPECT_EQ(saved()[0].name, "Art");
    EXPECT_EQ(feedback, Texts{});
    User::key(window, Qt::Key_Return);
    EXPECT_EQ(feedback, Texts{"restore Art"});
}

TEST_F(WorkspaceManager, MovesByTheContextMenuAndDeletes) {
    for (const char* name : {"A", "B", "C"}) store(name);
    QWidget* window = open();
    // Each entry starts from the order the one before it left. The first two push against the ends
    // and change nothing; later, moving row 2 of BAC up gives BCA, and moving row 1 of that down
    // gives BAC again.
    const std::tuple<std::size_t, const char*, const char*> moves[] = {{0, "Move Up", "ABC"},
                                                                       {2, "Move Down", "ABC"},
                                                                       {0, "Move Down", "BAC"},
                                                                       {2, "Move Up", "BCA"},
                                                                       {1, "Move Down", "BAC"}};
    for (const auto& [row, item, order] : moves) {
        User::choose(User::openContextMenu(rows(window)[row]), item);
        EXPECT_EQ(saved()[0].name + saved()[1].name + saved()[2].name, order);
    }
    // A has been selected since the window opened, and the context menus on other rows did not
    // change that. It is now in the middle, so its follower C is selected next.
    User::click(Widgets::withHelp(window, "Delete the selected workspace"));
    EXPECT_EQ(listed(window), (Texts{"B", "2", "C", "2"}));
    EXPECT_EQ(field(window)->text(), "C");
}

TEST_F(WorkspaceManager, ReplacesOnlyTheLayoutAndOnlyWhenConfirmed) {
    desktop.addWindow("Terminal", {100, 100, 600, 400}, "top");
    store("A");
    store("B");
    auto expected = saved();
    QWidget* window = open();
    replace(Qt::Key_Escape);
    EXPECT_EQ(saved(), expected);

    replace(Qt::Key_Return);
    // Only the slots are taken from a fresh capture of the same desktop; the name, identifier and
    // launch setting must stay as they were.
    expected[0].slots = engine.workspaceService.capture("", true).slots;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(listed(window, 1), (Texts{"Terminal", "top"}));

    User::click(Widgets::withText(window, "Replace with Current Layout…"));
    EXPECT_THAT(Widgets::texts(alert()), Contains("Replace \"A\" with the current layout?"));
    // The workspace disappears while the alert is asking about it. Confirming must neither bring
    // it back nor touch B, and nothing is reported.
    workspaces.remove(expected[0].id);
    User::key(alert(), Qt::Key_Return);
    EXPECT_EQ(saved(), std::vector{expected[1]});
    EXPECT_EQ(feedback, Texts{});
}

TEST_F(WorkspaceManager, StoresNothingWhileWindowsCannotBeRead) {
    store("A");
    const auto before = saved();
    desktop.trusted = false;
    open();
    replace(Qt::Key_Return);
    manager.promptSave();
    User::key(alert(), Qt::Key_Return);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(feedback, (Texts{"not trusted", "not trusted"}));
}

TEST_F(WorkspaceManager, SaysWhyALayoutCouldNotBeWrittenAndListsOnlyWhatIsStored) {
    store("A");
    const auto before = workspaces.workspaces();
    std::filesystem::remove(dataFolder / "workspaces.json");
    // Writing a file below this path turns workspaces.json into a directory, so the store can no
    // longer write it. From here on saved() cannot be used, and the test compares the store's own
    // list.
    dataFolder.write("workspaces.json/in the way", "");
    QWidget* window = open();
    manager.promptSave();
    User::key(alert(), Qt::Key_Return);
    replace(Qt::Key_Return);
    EXPECT_EQ(feedback, (Texts{"failed Workspace 1: Is a directory", "failed A: Is a directory"}));
    EXPECT_EQ(listed(window), (Texts{"A", "2"}));
    EXPECT_EQ(workspaces.workspaces(), before);
}

TEST_F(WorkspaceManager, ThePreviewDrawsOnlyTheMainDisplay) {
    WorkspacePreview preview(appInfo);
    preview.resize(400, 120);
    const auto picture = [&](std::vector<WorkspaceSlot> slots) {
        preview.display({.slots = std::move(slots)});
        return preview.grab({0, 0, 192, 120}).toImage();
    };
    const GridSlot leftHalf{Workspace::grid, {0, 0}, {11, 23}};
    const QImage empty = picture({});
    // A window on another display must leave the picture identical to that of an empty workspace.
    EXPECT_EQ(picture({{"a", {}, "DP-2", leftHalf}}), empty);
    const QImage tiled = picture({{"a", {}, "main", leftHalf}});
    // The picture is 192 wide, so its middle is at 96. The tile still covers x = 94 but no longer
    // x = 95, which pins its right edge to the pixel.
    EXPECT_NE(tiled.pixel(94, 60), empty.pixel(94, 60));
    EXPECT_EQ(tiled.pixel(95, 60), empty.pixel(95, 60));
}

TEST_F(WorkspaceManager, IsDrawnInEveryLanguageAndAppearance) {
    snapshot("workspaces-empty", [&] { return open(); });
    store("Writing");
    store("A workspace whose name is much too long for the sidebar");
    snapshot("workspaces", [&] { return open(); });
    snapshot("workspaces-save", [&] {
        manager.promptSave();
        return alert();
    });
}

TEST_F(WorkspaceManager, OnScaledDisplaysTheDetailsScrollAndCutNoText) {
    store("A workspace whose name is much too long for the sidebar");
    for (const Screen& screen : scaledScreens()) {
        desktop.screens.set({screen});
        snapshot("workspaces-" + screen.name, [&] {
            QWidget* window = open();
            // Checked inside the callback, so the measurements are made on the very window that is
            // about to be drawn.
            EXPECT_THAT(Widgets::clippedTexts(window), testing::IsEmpty()) << screen.name;
            EXPECT_THAT(Widgets::squeezedLists(window), testing::IsEmpty()) << screen.name;
            return window;
        });
    }
}

} // namespace

} // namespace kestrun
