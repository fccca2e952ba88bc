/*
 * Runs the whole application on a fake desktop and judges it by what a user would notice: toasts,
 * alerts, beeps, window frames and log lines. A test first prepares windows, settings files, taken
 * hot keys or the permission, then calls `launch`, because much of this is looked at during the
 * start. After that it acts through hot keys, URLs, clicks or direct calls. Time moves by
 * `desktop.advance`, so how long a toast stays is checked to a fraction of a second. Tests that
 * launch in a loop reset the app at the end of a round, before the next one changes the desktop or
 * the files.
 */
#include "AppFixture.h"

#include "core/text/Pieces.h"
#include "engine/stores/PanelAppearance.h"
#include "support/PrintGeometry.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace kestrun {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// Root may read any file. While this lives, the thread that made it reads only what the owner's permissions
/// allow, as anybody else does.
class WithoutReadingAnyFile {
public:
    // Takes the two capabilities out of the effective set alone. The permitted set stays as it
    // was, and that is what lets the destructor raise them again.
    WithoutReadingAnyFile() {
        ::syscall(SYS_capget, &header_, held_.data());
        auto lessened = held_;
        // Both capabilities have numbers below 32, so their bits lie in the first of the two data
        // structs.
        lessened[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header_, lessened.data());
    }
    // A copy would put the capabilities back when it is destroyed, while the first object still
    // counts on their absence.
    WithoutReadingAnyFile(const WithoutReadingAnyFile&) = delete;
    WithoutReadingAnyFile& operator=(const WithoutReadingAnyFile&) = delete;
    ~WithoutReadingAnyFile() { ::syscall(SYS_capset, &header_, held_.data()); }

private:
    // Process 0 stands for the calling thread. Version 3 of the interface passes 64 bits as two
    // structs, hence the array below.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> held_{};
};

struct App : AppFixture {
    // The frames that the presets left and right give on the fake main display. The left half ends
    // at 8 + 708 = 716, and the right one starts 8 further on, at 724.
    static constexpr Rect leftHalf{8, 33, 708, 859};
    static constexpr Rect rightHalf{724, 33, 708, 859};

    // Gives one slot for each name, all with the same place. A name given twice makes two slots,
    // and no names make a workspace without saved windows; the restore tests use both.
    static Workspace workspace(const std::vector<std::string>& appNames) {
        Workspace workspace{Uuid::random(), "Desk"};
        for (const auto& name : appNames)
            workspace.slots.push_back({"org.example." + name, {}, "main", {{2, 1}, {0, 0}, {0, 0}}});
        return workspace;
    }
};

// The failures build on one another: first there is no window, then a window but no second
// display, and at last no permission.
TEST_F(App, AFailedCommandBeepsAndSaysWhyForAMoment) {
    launch();
    int beeps = 0;
    const auto expectFailure = [&](const Command& command, std::string_view message) {
        press(command);
        // The shell's count runs through the whole test, so the expected total grows by one with
        // each call.
        EXPECT_EQ(desktop.shell.beeps, ++beeps) << message;
        // The toast of a plain failure lasts 1.8 seconds: it is still there after 1.79 and gone
        // 0.01 later.
        desktop.advance(1.79);
        EXPECT_EQ(toast(), message);
        desktop.advance(0.01);
        EXPECT_EQ(toast(), "");
    };
    expectFailure(PresetCommand::left, "No windows to arrange");
    expectFailure(Command::undo, "Nothing to undo");
    desktop.addWindow("Editor");
    expectFailure(Command::moveToNextScreen, "No other display");
    // The Editor window is still open, so a lack of windows can't be the reason for this failure.
    desktop.trusted = false;
    expectFailure(Command::tileAllApps, "Accessibility access is required");
    EXPECT_TRUE(alert());
}

TEST_F(App, SuccessIsSilentAndAMisfitIsExplainedAtLength) {
    auto& window = desktop.addWindow("Editor");
    launch();
    press(PresetCommand::left);
    EXPECT_EQ(window.frame, leftHalf);
    EXPECT_EQ(toast(), "");

    // A half, 708 wide, would satisfy this minimum of 700. The complaint therefore shows that
    // pressing the same preset again asks for a narrower frame.
    window.minimumSize = {700, 0};
    press(PresetCommand::left);
    // An explained misfit stays much longer than the 1.8 seconds of a plain failure, and it
    // doesn't beep.
    desktop.advance(4.9);
    EXPECT_EQ(toast(), "Editor couldn't be made that small (minimum window size)");
    EXPECT_EQ(desktop.shell.beeps, 0);
}

TEST_F(App, OnlyTakenShortcutsAreReportedAsFailed) {
    // Undo is cleared here, so its shortcut isn't registered at all. That its keys are taken below
    // must not matter, and only the top preset, which still has its shortcut, is refused.
    writeSettings(R"({"onboardingCompleted": true, "shortcuts": {"assigned": {}, "cleared": ["undo"]}})");
    const auto undoKeys = *Command(Command::undo).defaultShortcut();
    desktop.hotKeys.taken = {undoKeys, *Command(PresetCommand::top).defaultShortcut()};
    launch();
    EXPECT_EQ(app->registerShortcuts(), std::vector<Command>{PresetCommand::top});
}

TEST_F(App, WithoutATraySaysOnceWhereTheMenuAndSettingsAreAndThatTheIconWillCome) {
    const auto panelKeys = *Command(Command::showHUD).defaultShortcut();
    // Whether there is a tray, which keys are taken, and the toast to expect. In the last case the
    // layout panel's own shortcut is refused, so the toast must not send the user to it.
    const std::tuple<bool, std::vector<KeyCombo>, std::string> cases[] = {
        {true, {}, ""},
        {false,
         {},
         "No tray is running, so Kestrun's icon has nowhere to go.\n"
         "Open the layout panel with ⌃⌥Space; Settings is under its gear.\n"
         "The icon appears as soon as a tray starts."},
        {false,
         {panelKeys},
         "No tray is running, so Kestrun's icon has nowhere to go.\n"
         "The layout panel has no key that works, so the menu and Settings wait for a tray.\n"
         "The icon appears as soon as a tray starts."},
    };
    for (const auto& [tray, taken, message] : cases) {
        desktop.ownWindows.tray = tray;
        desktop.hotKeys.taken = taken;
        // The log outlives the app of a round; uncleared, it would add the line of an earlier
        // launch to this count.
        log.clear();
        launch();
        EXPECT_EQ(toast(), message);
        EXPECT_EQ(std::ranges::count(log.lines(),
                                     "App: no tray is running; the icon appears as soon as one starts"),
                  tray ? 0 : 1);
        desktop.advance(9.9);
        EXPECT_EQ(toast(), message);
        // Registering the shortcuts again while the toast is up must neither repeat it nor extend
        // it: it still goes at 10 seconds, 0.1 later.
        app->registerShortcuts();
        desktop.advance(0.1);
        EXPECT_EQ(toast(), "");
        app.reset();
    }
}

TEST_F(App, AtStartOneToastTellsWhichFilesCouldNotBeReadWhyAndWhereEachIsKept) {
    using Files = std::vector<std::pair<std::string, std::string>>;
    // A valid JSON array of 4,194,306 bytes, two more than 4 MiB, so its size is the one thing
    // that can be held against it.
    const std::string tooLarge = '[' + std::string(std::size_t{4} << 20, ' ') + ']';
    // The files, the toast and its seconds on screen: 10 for one file and 15 for two. The broken
    // text stops being JSON at the b of `broken`, its 18th character. A file with bad contents
    // stays in place until the next save, while a folder in its place is moved aside at the start,
    // which is why the last message says "has kept".
    const std::tuple<Files, std::string, double> cases[] = {
        {{{"groups.json", R"([{"id": "6F9619FF-8B86-D011-B42D-00C04FC964FF", "name": "Dev"}])"}}, "", 0},
        {{{"groups.json", R"([{"name": "Dev", broken)"}},
         "groups.json couldn't be read: it stops being JSON at line 1, column 18.\n"
         "Kestrun starts without it.\nIt keeps the file as groups.json.unreadable the next time it saves groups.",
         10},
        {{{"workspaces.json", R"({"name": "Desk"})"}, {"rules.json", tooLarge}},
         "workspaces.json couldn't be read: it has the wrong form (expected an array).\n"
         "Kestrun starts without it.\nIt keeps the file as workspaces.json.unreadable the next time it saves "
         "workspaces.\n\n"
         "rules.json couldn't be read: it is larger than 4 MiB.\n"
         "Kestrun starts without it.\nIt keeps the file as rules.json.unreadable the next time it saves rules.",
         15},
        {{{"groups.json/notes", "a folder where the file should be"}},
         "groups.json couldn't be read: it is a folder.\n"
         "Kestrun starts without it.\nIt has kept the file as groups.json.unreadable.",
         10},
    };
    for (const auto& [files, message, duration] : cases) {
        // Removes what the last round left, files already moved aside included. The settings go
        // with it, so they are written anew before the launch.
        std::filesystem::remove_all(dataHome / "Kestrun");
        writeSettings(R"({"language": "en", "onboardingCompleted": true})");
        // A name with a slash turns its first part into a folder, as `groups.json/notes` does.
        for (const auto& [name, contents] : files) dataHome.write("Kestrun/" + name, contents);
        log.clear();
        launch();
        EXPECT_EQ(toast(), message);
        desktop.advance(duration - 0.1);
        EXPECT_EQ(toast(), message);
        desktop.advance(0.1);
        EXPECT_EQ(toast(), "");

        // In the log once, each file in a line of its own.
        std::vector<std::string> told, logged;
        // Derives the expected log from the toast: a blank line parts the files, and the line
        // breaks within a paragraph become spaces. Two files thus make two log lines.
        for (auto paragraph : split(message, "\n\n")) {
            // The case without a message must expect no log line, not an empty one.
            if (paragraph.empty()) continue;
            std::string line(paragraph);
            std::ranges::replace(line, '\n', ' ');
            told.push_back(line);
        }
        // Cuts the log's prefix at the first ": ". The message has a colon of its own further on,
        // which must stay.
        for (const auto& line : log.lines())
            if (line.find(" couldn't be read") != line.npos)
                logged.push_back(line.substr(line.find(": ") + 2));
        EXPECT_EQ(logged, told);
        // A minute later nothing has come back, so the files are told of once per start.
        desktop.advance(60);
        EXPECT_EQ(toast(), "");
        app.reset();
    }

    // The contents are valid, which leaves the permissions as the sole reason to fail. The folder
    // of the last case was moved aside at that start, so the toast speaks of this file alone.
    dataHome.write("Kestrun/rules.json", "[]");
    std::filesystem::permissions(dataHome / "Kestrun/rules.json", std::filesystem::perms::none);
    // Must exist before the launch, since root would read the file in spite of its permissions. It
    // needs a name: an unnamed temporary would end with this statement.
    const WithoutReadingAnyFile asItsOwner;
    launch();
    EXPECT_EQ(toast(),
              "rules.json couldn't be read: it can't be opened (Permission denied).\n"
              "Kestrun starts without it.\nIt keeps the file as rules.json.unreadable the next time it "
              "saves rules.");
}

TEST_F(App, NoticesThePermissionArrivingAndThenChecksTiling) {
    desktop.trusted = false;
    desktop.systemTiling.switches = {{SystemTilingFeature::edgeDrag, true}};
    launch();
    // Without the permission, the alert that shows is the one about access. Tiling is switched on
    // from the start, but its turn comes after the permission.
    desktop.advance(4);
    EXPECT_TRUE(alert());

    desktop.trusted = true;
    // Two seconds are enough for the app to notice the permission, announce it and take its alert
    // down.
    desktop.advance(2);
    EXPECT_EQ(toast(), "Accessibility access granted");
    EXPECT_FALSE(alert());
    desktop.advance(1);
    EXPECT_THAT(Widgets::texts(alert()), Contains("macOS window tiling is on"));

    desktop.advance(2);
    EXPECT_EQ(desktop.scheduler.pendingCount(), 0u) << "nothing polls once the permission is there";
}

TEST_F(App, ARestoreTellsWhatWentWrongAndBeepsOnlyWhenNothingWasPlaced) {
    desktop.addWindow("Editor");
    desktop.addWindow("Stiff").minimumSize = {1000, 0};
    launch();
    // A beep means that no window was placed. In the last case Gone has no window, Stiff can't
    // shrink below 1000 and Editor fits: one not found, one of two placed, and no beep.
    const struct {
        std::vector<std::string> apps;
        std::string_view message;
        int beeps;
    } cases[] = {
        {{"Editor"}, "Restored \"Desk\"", 0},
        {{}, "\"Desk\" has no saved windows", 1},
        {{"Gone", "Gone"}, "Restored \"Desk\" (2 window(s) not found)", 1},
        {{"Editor", "Stiff", "Gone"},
         "Restored \"Desk\" (1 window(s) not found). Placed 1 of 2 windows as requested. "
         "Stiff couldn't be made that small (minimum window size)",
         0},
    };
    for (const auto& [apps, message, beeps] : cases) {
        // Counts the beeps for each case by itself.
        desktop.shell.beeps = 0;
        app->restore(workspace(apps));
        EXPECT_EQ(toast(), message);
        EXPECT_EQ(desktop.shell.beeps, beeps) << message;
    }

    // The callback opens the window when the app is launched. Until then the restore has nothing
    // to place, so the first toast only tells of the launch, and the result follows within 0.4
    // seconds.
    desktop.installed.add("Mail", [&] { desktop.addWindow("Mail"); });
    app->restore(workspace({"Mail"}));
    EXPECT_EQ(toast(), "Launching apps…");
    desktop.advance(0.4);
    EXPECT_EQ(toast(), "Restored \"Desk\"");
}

TEST_F(App, AQuickSaveConfirmsOnlyWhatWasWritten) {
    desktop.addWindow("Editor");
    launch();
    desktop.trusted = false;
    app->saveWorkspaceQuickly();
    EXPECT_EQ(toast(), "Accessibility access is required");
    // An empty read shows that the refused save wrote nothing. It didn't use up a number either:
    // the next one is still "Workspace 1".
    EXPECT_EQ(dataHome.read("Kestrun/workspaces.json"), "");

    desktop.trusted = true;
    app->saveWorkspaceQuickly();
    EXPECT_EQ(toast(), "Saved as \"Workspace 1\"");

    // Puts a folder where the file was, so that writing must fail. The name offered is "Workspace
    // 2" although the first file is gone, as the running app still knows the first workspace.
    std::filesystem::remove(SettingsFile::workspacesURL());
    dataHome.write("Kestrun/workspaces.json/in-the-way", "");
    app->saveWorkspaceQuickly();
    EXPECT_EQ(toast(), "Couldn't save \"Workspace 2\" (Is a directory)");
    // One beep for the missing permission and one for the failed write; the save in between was
    // silent.
    EXPECT_EQ(desktop.shell.beeps, 2);
}

TEST_F(App, AFavouriteArrangementPutsTheFocusedWindowFirstAndKeepsToItsDisplay) {
    desktop.screens.addSecondary();
    auto& other = desktop.addWindow("Editor");
    auto& elsewhere = desktop.addWindow("Editor", {2000, 100, 600, 400});
    // Its application's other windows count, whichever process they come from.
    auto& focused = desktop.addWindow(desktop.addProcess("Editor"), {800, 300, 600, 400});
    launch();
    app->useFavorite({Uuid::random(), "Pair", TileArrangement::row});
    EXPECT_EQ(focused.frame, leftHalf);
    EXPECT_EQ(other.frame, rightHalf);
    // This window lies on the second display, and there a row of the focused window's display must
    // not touch it.
    EXPECT_EQ(elsewhere.writes, 0);

    // Using the favourite twice gives the same width, so unlike a repeated key press it doesn't
    // step on to another size. The halves span 8 to 1432, or 1424; less two gaps of 8 that is
    // 1408, and a third of it is 469, rounded down.
    for (int use = 0; use < 2; ++use) {
        app->useFavorite({Uuid::random(), "Third", PlacementFavorite::Preset{PresetCommand::left, 1}});
        EXPECT_EQ(focused.frame.width, 469);
    }
}

TEST_F(App, ARuleAppliedNowIgnoresItsSwitchAndTitleAndNeedNotBeInFront) {
    auto& notes = desktop.addWindow("Notes");
    desktop.addWindow("Editor");
    launch();
    // The rule is switched off and its title matches no window, yet it applies. Editor was added
    // after Notes.
    app->applyRuleNow({Uuid::random(), false, "org.example.Notes", "no such title", PresetCommand::right});
    EXPECT_EQ(notes.frame, rightHalf);
    app->applyRuleNow({.app = "org.example.Gone"});
    EXPECT_EQ(toast(), "No windows to arrange");
}

TEST_F(App, TheLayoutPanelLeadsToEachEditor) {
    desktop.addWindow("Editor");
    launch();
    const std::tuple<const char*, const char*, const char*> routes[] = {
        {"Workspaces", "Manage Workspaces…", "workspace-manager"},
        {"Groups", "Edit Groups…", "group-editor"},
        {"Rules", "Edit Rules…", "rule-editor"}};
    // Each round opens the panel by its shortcut and looks it up again, so no pointer is carried
    // over from the round before.
    for (const auto& [tab, button, role] : routes) {
        press(Command::showHUD);
        const QWidget* panel = Widgets::window("layout-panel");
        ASSERT_NE(panel, nullptr) << role;
        User::click(Widgets::withHelp(panel, tab));
        User::click(Widgets::withText(panel, button));
        QWidget* editor = Widgets::window(role);
        ASSERT_NE(editor, nullptr) << role;
        EXPECT_TRUE(editor->isActiveWindow()) << role;
        User::key(editor, Qt::Key_Escape);
    }
}

TEST_F(App, AutomaticPanelsAreSolidUnlessTheDesktopBlursBehindThem) {
    launch();
    press(Command::showHUD);
    QWidget* panel = Widgets::window("layout-panel");
    ASSERT_NE(panel, nullptr);
    struct Case {
        PanelBackground background;
        bool compositor, blur, isSolid;
    };
    // The first element names its type because the list's type is deduced from it; bare braces
    // alone would give none. Automatic is solid unless there is blur, translucent is solid only
    // without a compositor, and opaque is solid even with both.
    for (const auto [background, compositor, blur, isSolid] : {
             Case{PanelBackground::automatic, true, false, true},
             {PanelBackground::automatic, true, true, false},
             {PanelBackground::translucent, true, false, false},
             {PanelBackground::translucent, false, false, true},
             {PanelBackground::opaque, true, true, true},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(background) << compositor << blur);
        desktop.ownWindows.setCompositor(compositor);
        desktop.ownWindows.setBlur(blur);
        PanelAppearance::shared().setBackground(background);
        // The panel must have taken on the new look before its pixels are grabbed.
        Widgets::settle();
        // Beside the content, inside the hairline.
        const QColor edge = panel->grab().toImage().pixelColor(panel->width() - 4, panel->height() / 2);
        EXPECT_EQ(edge.alpha() == 255, isSolid);
        // A blur region is asked for only when the panel lets light through and the desktop can
        // blur. The translucent panel without blur has none.
        EXPECT_EQ(desktop.ownWindows.blurRegions[panel->winId()].empty(), isSolid || !blur);
        EXPECT_EQ(PanelAppearance::shared().isOpaque(), isSolid);
    }
    // The appearance is shared by the whole process, so it is put back for the tests that follow.
    PanelAppearance::shared().setBackground(PanelBackground::automatic);
}

TEST_F(App, URLsPlaceSilentlyNeverReplaceAWorkspaceAndStayOutOfTheLog) {
    auto& window = desktop.addWindow("Editor");
    launch();
    app->open("kestrun://right");
    EXPECT_EQ(window.frame, rightHalf);
    EXPECT_EQ(toast(), "");

    app->open("kestrun://workspace/save/Desk");
    EXPECT_THAT(toast(), HasSubstr("Saved"));
    EXPECT_EQ(desktop.shell.beeps, 0);
    app->open("kestrun://workspace/save/Desk");
    EXPECT_EQ(toast(), "Workspace \"Desk\" already exists (URLs can't replace it)");
    // The second beep; the first came from the refused save above.
    app->open("https://example.org/secret");
    EXPECT_EQ(desktop.shell.beeps, 2);
    EXPECT_THAT(log.lines(), Each(Not(testing::ContainsRegex("secret|://right|workspace/save"))));
}

TEST_F(App, ANameFromALinkCantTurnAToastRound) {
    launch();
    // %E2%80%AE is U+202E and %E2%81%A7 is U+2067, both of which turn the text after them from
    // right to left. A space takes the place of each, so "Unknown command:" is followed by two
    // spaces, its own and the replacement.
    const std::pair<const char*, const char*> cases[] = {
        {"kestrun://tile?group=%E2%80%AE", "Group \" \" not found (run kstr groups to see them)"},
        {"kestrun://ws/restore/%E2%81%A7Dev",
         "Workspace \" Dev\" not found (run kstr workspace list to see them)"},
        {"kestrun://%E2%80%AEleft", "Unknown command:  left (run kstr help to see the commands)"},
    };
    for (const auto& [url, message] : cases) {
        app->open(url);
        EXPECT_EQ(toast(), message) << url;
    }

    auto named = workspace({});
    // This name comes from a workspace rather than from a URL, and its toast must come out the
    // same way.
    named.name = "\u202EDesk";
    app->restore(named);
    EXPECT_EQ(toast(), "\" Desk\" has no saved windows");
}

} // namespace
} // namespace kestrun
