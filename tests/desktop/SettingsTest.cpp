/*
 * Operates the settings window by clicks and keys and checks the result in the stored settings, in
 * the home folder or in how a window moves. The SettingsWindow fixture brings up a desktop, a
 * tray, a window to move and Kestrun, then opens the settings from the tray menu. Recording a
 * shortcut is followed through GrabProbe: the keyboard is held by somebody for as long as a
 * recording runs, so the tests wait for that to begin before they send keys and for it to end
 * before they read the result.
 */
#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"
#include "platform/linux/x11/XcbPointer.h"
#include "support/desktop/KestrunProcess.h"
#include "support/desktop/Tray.h"

namespace kestrun {
namespace {

using testing::HasSubstr;

constexpr Rect leftHalf{8, 8, 948, 1064};

/// Tells whether somebody holds a device, by the reason for which a grab on a hidden window is refused.
class GrabProbe {
public:
    explicit GrabProbe(const XClient& x) : xcb_(x.xcb()), hidden_(xcb_generate_id(xcb_)) {
        // The window is never mapped, so a grab on it can't succeed and asking doesn't take the
        // device from anybody. The server answers "already grabbed" while another client holds it,
        // and "not viewable" when it is free.
        xcb_create_window(xcb_, 0, hidden_, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
    }

    bool keyboard() const {
        const auto request = xcb_grab_keyboard(xcb_, false, hidden_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                               XCB_GRAB_MODE_ASYNC);
        // Any other status, "not viewable" above all, counts as free. Grabs by the probe's own
        // connection wouldn't be noticed.
        return owned(xcb_grab_keyboard_reply(xcb_, request, nullptr))->status ==
               XCB_GRAB_STATUS_ALREADY_GRABBED;
    }

    bool pointer() const {
        const auto request = xcb_grab_pointer(xcb_, false, hidden_, 0, XCB_GRAB_MODE_ASYNC,
                                              XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
        return owned(xcb_grab_pointer_reply(xcb_, request, nullptr))->status ==
               XCB_GRAB_STATUS_ALREADY_GRABBED;
    }

private:
    xcb_connection_t* xcb_;
    WindowID hidden_;
};

struct SettingsWindow : testing::Test {
    SettingsWindow() {
        // Clear of the settings window, which opens in the middle.
        desktop.place(logo, {40, 100, 300, 200});
        constexpr int settingsItem = 6;
        tray.choose({settingsItem});
        window = desktop.waitForRole("settings");
        // Tests that send keys straight away rely on the window having the focus by the end of the
        // constructor.
        waitUntil("the window has the keyboard", [this] { return desktop.x().inputFocus() == window; });
    }

    // Takes a point relative to the window's frame, which is looked up anew for each click.
    void click(Point inWindow) const {
        const Rect frame = desktop.frame(window);
        Input::click({frame.x + inWindow.x, frame.y + inWindow.y});
        // Were the pointer to move on before that, the button would come up somewhere else.
        waitUntil("the window manager has passed the click on", [this] { return !grabbed.pointer(); });
    }

    void startRecordingLeft() const {
        constexpr Point shortcutsSection{120, 192};
        constexpr Point leftRecorder{756, 352};
        click(shortcutsSection);
        click(leftRecorder);
        // Keys sent before the grab would run as ordinary shortcuts instead of being recorded.
        waitUntil("the recording has begun", [this] { return grabbed.keyboard(); });
    }

    void waitForRecordingToEnd() const {
        waitUntil("the recording has ended", [this] { return !grabbed.keyboard(); });
    }

    // Records the keys as the shortcut for the left half and returns what the settings then hold
    // for it. They are read without a further wait, so the shortcut must be stored before the
    // keyboard is let go.
    std::optional<KeyCombo> record(const std::string& keys) const {
        startRecordingLeft();
        Input::key(keys);
        waitForRecordingToEnd();
        return kestrun.storedSettings().shortcuts.combo("preset.left", std::nullopt);
    }

    // The order of these members counts: the probe, the tray, the window and Kestrun need the
    // desktop, and Kestrun starts with the tray already there. Destruction runs the other way
    // round, so the desktop goes last.
    Desktop desktop;
    GrabProbe grabbed{desktop.x()};
    Tray tray{desktop};
    WindowID logo = desktop.launch({"xlogo"});
    KestrunProcess kestrun{desktop};
    WindowID window = XCB_NONE;
};

TEST_F(SettingsWindow, ARecordedShortcutMovesAWindow) {
    const Rect start = desktop.frame(logo);
    // The first belongs to Right until now, and must not run while it is recorded.
    EXPECT_EQ(record("ctrl+alt+Right"),
              (KeyCombo{.keyCode = KeyCode::rightArrow, .control = true, .option = true}));
    // This replaces the shortcut recorded just before. The stored names differ from the keys:
    // super is kept as command and alt as option.
    EXPECT_EQ(record("super+shift+k"), (KeyCombo{.keyCode = KeyCode::k, .command = true, .shift = true}));
    // Neither the old meaning of the first keys nor the new shortcut ran during the recordings.
    EXPECT_EQ(desktop.frame(logo), start);

    Input::key("super+shift+k");
    EXPECT_EVENTUALLY(desktop.frame(logo), leftHalf);
}

TEST_F(SettingsWindow, RecordsKeysOfTheWindowManagerAndModifierTaps) {
    // The window manager holds Alt+Tab, so it can be recorded, but Kestrun can't claim it
    // afterwards and says so in the log.
    kestrun.allowInLog("(Alt+Tab) is held by another program");
    EXPECT_EQ(record("alt+Tab"), (KeyCombo{.keyCode = KeyCode::tab, .option = true}));

    const std::string rightSuper = "134";
    // Pressed and released with no other key, the modifier is stored as a tap of the right-hand
    // key and not as a key with modifiers.
    EXPECT_EQ(record(rightSuper), KeyCombo::from({ModifierTap::Kind::rightTap, ModifierKey::command}));
    Input::key(rightSuper);
    EXPECT_EVENTUALLY(desktop.frame(logo), leftHalf);
}

TEST_F(SettingsWindow, AClickOnAnotherWindowEndsARecording) {
    startRecordingLeft();
    // Input::click takes a place on the screen, unlike the fixture's click(), which would land in
    // the settings window.
    Input::click(desktop.titleBar(logo));
    waitForRecordingToEnd();
    // The abandoned recording left the former shortcut in force.
    Input::key("ctrl+alt+Left");
    EXPECT_EVENTUALLY(desktop.frame(logo), leftHalf);
}

TEST_F(SettingsWindow, LaunchAtLoginWritesAndRemovesTheAutostartEntry) {
    const std::filesystem::path entry = ".config/autostart/kestrun.desktop";
    // Two steps with Tab reach the switch and the space bar turns it on, all without the mouse.
    for (const char* key : {"Tab", "Tab", "space"}) Input::key(key);
    EXPECT_EVENTUALLY(desktop.home().read(entry), HasSubstr(KestrunProcess::program));

    // The switch still has the focus, so the same key turns it off; the entry is then deleted, not
    // just marked as disabled.
    Input::key("space");
    EXPECT_EVENTUALLY(std::filesystem::exists(desktop.home() / entry), false);
}

TEST(ScaledSettingsWindow, OpensAboveADockAtTheBottom) {
    Desktop desktop;
    // The dock covers 1048 to 1080, the bottom 32 pixels, and is there before Kestrun starts.
    const TestWindow dock(desktop.x(), TestWindow::bottomDock({0, 1048, 1920, 32}, 1080));
    Tray tray{desktop};
    const KestrunProcess kestrun(desktop, {.environment = {"QT_SCALE_FACTOR=1.5"}});
    constexpr int settingsItem = 6;
    tray.choose({settingsItem});
    const Rect frame = desktop.frame(desktop.waitForRole("settings"));
    // At a scale of 1.5 this is 984 units wide, which shows that the scale took effect. The
    // enlarged window still has to fit between the top of the screen and the dock.
    EXPECT_EQ(frame.width, 1476);
    EXPECT_GE(frame.minY(), 0);
    EXPECT_LE(frame.maxY(), 1048);
}

} // namespace
} // namespace kestrun
