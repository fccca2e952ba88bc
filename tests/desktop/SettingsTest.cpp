#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"
#include "platform/linux/x11/XcbPointer.h"
#include "support/desktop/KestrunProcess.h"

namespace kestrun {
namespace {

using testing::HasSubstr;

constexpr Rect leftHalf{8, 8, 948, 1064};

struct SettingsWindow : testing::Test {
    /// Opens it by the gear in the layout panel's corner, with the other window out of its way.
    SettingsWindow() {
        desktop.place(logo, {40, 40, 300, 200});
        Input::key("ctrl+alt+space");
        const Rect panel = desktop.frame(desktop.waitForRole("layout-panel"));
        Input::click({panel.maxX() - 50, panel.y + 26});
        window = desktop.waitForRole("settings");
        waitUntil("the settings window has the keyboard",
                  [this] { return desktop.x().inputFocus() == window; });
    }

    void click(Point inWindow) const {
        const Rect frame = desktop.frame(window);
        Input::click({frame.x + inWindow.x, frame.y + inWindow.y});
    }

    /// Asks for a grab that can't succeed, and so disturbs nobody; the reason for the refusal tells.
    bool isKeyboardGrabbed() const {
        auto* xcb = desktop.x().xcb();
        constexpr xcb_timestamp_t longAgo = 1;
        const auto request = xcb_grab_keyboard(xcb, false, desktop.x().root(), longAgo, XCB_GRAB_MODE_ASYNC,
                                               XCB_GRAB_MODE_ASYNC);
        return owned(xcb_grab_keyboard_reply(xcb, request, nullptr))->status ==
               XCB_GRAB_STATUS_ALREADY_GRABBED;
    }

    void startRecordingLeft() const {
        constexpr Point shortcutsSection{120, 192};
        constexpr Point leftRecorder{756, 352};
        click(shortcutsSection);
        click(leftRecorder);
        waitUntil("the recording has begun", [this] { return isKeyboardGrabbed(); });
    }

    void waitForRecordingToEnd() const {
        waitUntil("the recording has ended", [this] { return !isKeyboardGrabbed(); });
    }

    std::optional<KeyCombo> record(const std::string& keys) const {
        startRecordingLeft();
        Input::key(keys);
        waitForRecordingToEnd();
        return kestrun.storedSettings().shortcuts.combo("preset.left", std::nullopt);
    }

    Desktop desktop;
    WindowID logo = desktop.launch({"xlogo"});
    KestrunProcess kestrun{desktop};
    WindowID window = XCB_NONE;
};

TEST_F(SettingsWindow, ARecordedShortcutMovesAWindow) {
    const Rect start = desktop.frame(logo);
    // The first belongs to Right until now, and must not run while it is recorded.
    EXPECT_EQ(record("ctrl+alt+Right"),
              (KeyCombo{.keyCode = KeyCode::rightArrow, .control = true, .option = true}));
    EXPECT_EQ(record("super+shift+k"), (KeyCombo{.keyCode = KeyCode::k, .command = true, .shift = true}));
    EXPECT_EQ(desktop.frame(logo), start);

    Input::key("super+shift+k");
    EXPECT_EVENTUALLY(desktop.frame(logo), leftHalf);
}

TEST_F(SettingsWindow, RecordsKeysOfTheWindowManagerAndModifierTaps) {
    kestrun.allowInLog(concat("failed for keyCode ", KeyCode::tab));
    EXPECT_EQ(record("alt+Tab"), (KeyCombo{.keyCode = KeyCode::tab, .option = true}));

    const std::string rightSuper = "134";
    EXPECT_EQ(record(rightSuper), KeyCombo::from({ModifierTap::Kind::rightTap, ModifierKey::command}));
    Input::key(rightSuper);
    EXPECT_EVENTUALLY(desktop.frame(logo), leftHalf);
}

TEST_F(SettingsWindow, AClickOnAnotherWindowEndsARecording) {
    startRecordingLeft();
    Input::click(desktop.titleBar(logo));
    waitForRecordingToEnd();
    Input::key("ctrl+alt+Left");
    EXPECT_EVENTUALLY(desktop.frame(logo), leftHalf);
}

TEST_F(SettingsWindow, LaunchAtLoginWritesAndRemovesTheAutostartEntry) {
    const std::filesystem::path entry = ".config/autostart/kestrun.desktop";
    for (const char* key : {"Tab", "Tab", "space"}) Input::key(key);
    EXPECT_EVENTUALLY(desktop.home().read(entry), HasSubstr(KestrunProcess::program));

    Input::key("space");
    EXPECT_EVENTUALLY(std::filesystem::exists(desktop.home() / entry), false);
}

} // namespace
} // namespace kestrun
