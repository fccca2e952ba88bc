/*
 * Operates the editor windows as a user would, from the tray menu with mouse clicks, drags and
 * typing, and checks the outcome in the saved JSON files or in the window frames. Input goes to
 * whatever has the keyboard or lies under the pointer, so each step waits for the window or the
 * stored change that the next one relies on.
 */
#include "core/saved/AppGroup.h"
#include "core/saved/Rule.h"
#include "core/saved/Workspace.h"
#include "support/PrintGeometry.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"
#include "support/desktop/KestrunProcess.h"
#include "support/desktop/Tray.h"

namespace kestrun {

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;

/// The submenus' places in the tray menu.
enum Submenu { groups = 2, workspaces = 4, rules = 5 };

// Holds the desktop and its tray; each test starts the program itself, after preparing the windows
// and files it needs.
struct Editors : testing::Test {
    std::string read(const char* file) const {
        return desktop.home().read(KestrunProcess::dataFolder / file);
    }

    // A window can be shown before it is active, and keys typed in between would go to another
    // one.
    WindowID waitForKeyboard(std::string_view role) const {
        const WindowID window = desktop.waitForRole(role);
        waitUntil("the window has the keyboard", [&] { return desktop.activeWindow() == window; });
        return window;
    }

    WindowID open(const std::vector<int>& menuPath, std::string_view role) {
        tray.choose(menuPath);
        return waitForKeyboard(role);
    }

    // Offsets count from the top left corner of the frame, so clicks don't depend on where the
    // window opens.
    Point in(WindowID window, Point offset) const {
        return desktop.frame(window).offsetBy(offset.x, offset.y).origin();
    }

    Desktop desktop;
    Tray tray{desktop};
};

TEST_F(Editors, AGroupIsAddedAndNamedAndTheKeyboardGoesBack) {
    const WindowID front = desktop.launch({"xlogo"});
    const KestrunProcess kestrun(desktop);
    const WindowID editor = open({groups, -1}, "group-editor");
    // The click offsets below fit this size; if it changes, they may miss their targets.
    EXPECT_EQ(desktop.frame(editor).size(), (Size{840, 564}));

    Input::click(in(editor, {31, 535}));
    // The new group has to exist before its name can be clicked, so a failure here ends the test.
    ASSERT_EVENTUALLY(AppGroups::decode(read("groups.json")), Optional(testing::SizeIs(1)));
    Input::click(in(editor, {700, 90}));
    // The typed digits are added to the name that is already there, turning Group 1 into Group
    // 123.
    Input::type("23");
    EXPECT_EVENTUALLY(AppGroups::decode(read("groups.json")),
                      Optional(ElementsAre(Field(&AppGroup::name, "Group 123"))));

    Input::key("Escape");
    EXPECT_EVENTUALLY(desktop.shows("group-editor"), false);
    EXPECT_EVENTUALLY(desktop.activeWindow(), front);
}

TEST_F(Editors, AnInstalledApplicationIsChosenAndItsBrokenIconStaysOutOfTheLog) {
    // Cut off inside a tag, so the icon can't be parsed.
    desktop.home().write("odd.svg", "<svg><never-closed");
    desktop.home().write(".local/share/applications/odd.desktop",
                         "[Desktop Entry]\nType=Application\nName=Oddity\nExec=true\nIcon=" +
                             (desktop.home() / "odd.svg").string());
    const KestrunProcess kestrun(desktop);
    const WindowID editor = open({rules, -1}, "rule-editor");

    Input::click(in(editor, {31, 535}));
    // The click opens a menu, and the keys that follow must not arrive before it does.
    tray.waitForMenus(1);
    for (const char* key : {"End", "Return"}) Input::key(key);
    waitForKeyboard("app-chooser");
    Input::type("oddity");
    Input::key("Return");
    // The rule stores the name of the desktop file without its suffix, not the displayed name
    // Oddity.
    EXPECT_EVENTUALLY(Rules::decode(read("rules.json")), Optional(ElementsAre(Field(&Rule::app, "odd"))));
}

TEST_F(Editors, ARuleIsDraggedBelowAnother) {
    const Rule first{.id = Uuid::random(), .app = "first"};
    const Rule second{.id = Uuid::random(), .app = "second"};
    desktop.home().write(KestrunProcess::dataFolder / "rules.json", Rules::encode({first, second}));
    const KestrunProcess kestrun(desktop);
    const WindowID editor = open({rules, -1}, "rule-editor");

    Input::drag(in(editor, {100, 80}), in(editor, {100, 220}));
    // The order in the file is the order of the rules, so the drag has to be saved as well as
    // shown.
    EXPECT_EVENTUALLY(Rules::decode(read("rules.json")), Optional(ElementsAre(second, first)));
}

TEST_F(Editors, ALayoutIsSavedFromTheMenuAndRestoredFromTheManager) {
    const WindowID window = desktop.launch({"xlogo"});
    const KestrunProcess kestrun(desktop);
    kestrun.kstr({"left"});
    const Rect left = desktop.frame(window);
    open({workspaces, -2}, "alert");
    Input::type("Desk");
    Input::key("Return");
    ASSERT_EVENTUALLY(WorkspaceFile::decode(read("workspaces.json")),
                      Optional(ElementsAre(Field(&Workspace::name, "Desk"))));

    // Moved away from the saved place, so that only a real restore can bring the frame back.
    desktop.place(window, {1200, 300, 400, 300});
    open({workspaces, -1}, "workspace-manager");
    // Return alone restores the one saved workspace, with nothing selected first.
    Input::key("Return");
    EXPECT_EVENTUALLY(desktop.frame(window), left);
    EXPECT_TRUE(desktop.shows("workspace-manager"));
}

} // namespace

} // namespace kestrun
