/*
 * Drives the shortcuts page of the settings window with simulated clicks and keys, then compares
 * four things: the row's label, the page's message, the saved file and the keys that are
 * registered. Opening a recording suspends the registered shortcuts, and ending it in whatever way
 * must bring them back. Widgets have no names here, so the helpers reach them by their row's
 * position among the commands.
 */
#include "ui/settings/SettingsWindowTest.h"

#include "core/shortcuts/KeyCode.h"
#include "ui/settings/shortcuts/RecorderButton.h"

namespace kestrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

constexpr Qt::KeyboardModifiers controlAlt = Qt::ControlModifier | Qt::AltModifier;
// Undo holds this combination until a test takes it away, whereas no command holds freeKeys.
constexpr KeyCombo undoKeys{.keyCode = KeyCode::z, .control = true, .option = true};
constexpr KeyCombo freeKeys{.keyCode = KeyCode::k, .control = true, .option = true};
constexpr Command subject = Command::showMiniPalette;

struct ShortcutEditor : SettingsWindowTest {
    ShortcutEditor() { controller.show(SettingsSection::shortcuts); }

    // Relies on the page listing its rows in the order of allCases(). A command that isn't in the
    // list yields the list's size, which at() then rejects by throwing.
    static std::size_t rowOf(const Command& command) {
        const auto all = Command::allCases();
        return static_cast<std::size_t>(std::ranges::find(all, command) - all.begin());
    }

    QWidget* recorder(const Command& command) const {
        return Widgets::all<RecorderButton>(window()).at(rowOf(command));
    }
    std::string label(const Command& command) const { return Widgets::texts(recorder(command)).at(0); }

    // Each row has its own "Default" button, so dropping the buttons with other texts, such as
    // "Reset All", leaves one per row in row order.
    QWidget* defaultButton(const Command& command) const {
        auto buttons = Widgets::all<Button>(window());
        std::erase_if(buttons, [](const Button* button) { return button->text() != "Default"; });
        return buttons.at(rowOf(command));
    }

    void record(const Command& command = subject) const { User::click(recorder(command)); }

    // The Qt key and keyCode must mean the same key, because the event carries both: the first
    // directly, the second as the scan code that the fake layout gives it.
    void press(Qt::Key key, std::int64_t keyCode, Qt::KeyboardModifiers held = {}) const {
        User::key(window(), key, held, FakeKeyboardLayout::scanCode(keyCode));
    }

    // A command without an entry in the file yields its default, and one that was cleared yields
    // nullopt.
    std::optional<KeyCombo> storedShortcut(const Command& command = subject) const {
        return stored().shortcuts.combo(command.id(), command.defaultShortcut());
    }
};

TEST_F(ShortcutEditor, ARecordedKeyIsStoredAndWorksAtOnce) {
    record();
    EXPECT_EQ(label(subject), "Press keys…");
    EXPECT_THAT(texts(), Contains(StartsWith("Press the keys to assign.")));

    // Control goes down by itself first, as it does under a real hand, and must neither beep nor
    // end the recording.
    press(Qt::Key_Control, KeyCode::control);
    press(Qt::Key_K, KeyCode::k, controlAlt);
    EXPECT_EQ(desktop.shell.beeps, 0);
    EXPECT_EQ(storedShortcut(), freeKeys);
    EXPECT_EQ(label(subject), "⌃⌥K");
    EXPECT_THAT(texts(), Contains("Set \"Open Mini Palette\" to ⌃⌥K"));
    // Only a registered key can add to performed, so this shows that the recorded key was applied
    // while the window was still open.
    desktop.hotKeys.press(freeKeys);
    EXPECT_THAT(performed, ElementsAre("showMiniPalette"));
}

TEST_F(ShortcutEditor, KeysThatTheWindowOrTheEditorWouldActOnAreRecordedWithAModifier) {
    // Expected only where ⌘ is the sole modifier: ⌘Delete carries it, ⌥⌘Space does not.
    const std::string caveat = ". A ⌘-only shortcut overrides the same shortcut in other apps";
    const struct {
        Qt::Key key;
        std::int64_t keyCode;
        Qt::KeyboardModifiers held;
        std::string result;
    } cases[] = {
        {Qt::Key_Tab, KeyCode::tab, Qt::ControlModifier, "⌃Tab"},
        {Qt::Key_Escape, KeyCode::escape, Qt::ControlModifier, "⌃Esc"},
        {Qt::Key_Backspace, KeyCode::backspace, Qt::MetaModifier, "⌘Delete" + caveat},
        {Qt::Key_Space, KeyCode::space, Qt::MetaModifier | Qt::AltModifier, "⌥⌘Space"},
        {Qt::Key_F1, KeyCombo::functionKeyCodes[0], {}, "F1"},
    };
    // Each pass records over the result of the one before. F1 is the one case that is accepted
    // with no modifier held.
    for (const auto& [key, keyCode, held, result] : cases) {
        record();
        press(key, keyCode, held);
        EXPECT_THAT(texts(), Contains("Set \"Open Mini Palette\" to " + result));
    }
}

TEST_F(ShortcutEditor, AKeyThatCannotBeAShortcutBeepsAndTheRecordingGoesOn) {
    record();
    press(Qt::Key_K, KeyCode::k);
    press(Qt::Key_K, KeyCode::k, Qt::ShiftModifier);
    press(Qt::Key_Tab, KeyCode::tab);
    press(Qt::Key_Escape, KeyCode::escape, Qt::ShiftModifier);
    // Control and Alt are held, so here it is the key itself that is refused and not a lack of
    // modifiers. This makes the fifth beep.
    User::key(window(), Qt::Key_MediaPlay, controlAlt, /*scanCode=*/172);
    EXPECT_EQ(desktop.shell.beeps, 5);
    EXPECT_THAT(texts(), Contains(StartsWith("Include ⌘, ⌃ or ⌥")));
    EXPECT_EQ(label(subject), "Press keys…");
    EXPECT_TRUE(stored().shortcuts.isEmpty());
}

TEST_F(ShortcutEditor, AnotherCommandsKeyIsTakenFromIt) {
    record();
    press(Qt::Key_Z, KeyCode::z, controlAlt);
    EXPECT_THAT(texts(), Contains("Set \"Open Mini Palette\" to ⌃⌥Z (removed from \"Undo\")"));
    EXPECT_EQ(label(Command::undo), "None");
    // The lookup passes Undo's default, so nullopt means that the file records the removal. Merely
    // having no entry would bring ⌃⌥Z back.
    EXPECT_EQ(storedShortcut(Command::undo), std::nullopt);
}

TEST_F(ShortcutEditor, RecordsModifierTapsWithoutRunningThem) {
    record();
    desktop.input.tap(KeyCode::rightCommand);
    EXPECT_EQ(label(subject), "Right ⌘");

    record();
    // A key pressed between two taps breaks the pair. The tap after it therefore counts as a first
    // one, the recording stays open, and only the third tap completes ⌃⌃.
    desktop.input.tap(KeyCode::control);
    desktop.input.send(InputEvent::Type::keyDown);
    desktop.input.tap(KeyCode::control);
    EXPECT_EQ(label(subject), "Press keys…");
    desktop.input.tap(KeyCode::control);
    EXPECT_EQ(storedShortcut(), KeyCombo::from({ModifierTap::Kind::doubleTap, ModifierKey::control}));
    EXPECT_THAT(texts(), Contains(testing::HasSubstr("⌃⌃. If macOS Dictation")));
    EXPECT_THAT(performed, testing::IsEmpty());
}

TEST_F(ShortcutEditor, AKeyHeldByAnotherProgramIsKeptAndMarkedUntilItIsFree) {
    // Registering a combination in this list fails, so apply reports the command as refused. The
    // choice is saved all the same.
    desktop.hotKeys.taken = {freeKeys};
    record();
    press(Qt::Key_K, KeyCode::k, controlAlt);
    EXPECT_EQ(storedShortcut(), freeKeys);
    EXPECT_THAT(texts(), Contains("⌃⌥K is used by macOS or another app and couldn't be registered"));
    EXPECT_EQ(Widgets::help(recorder(subject)), "Taken by macOS or another app");

    // Freeing the key changes nothing by itself; showing the window again is what makes the
    // controller register anew and drop the mark.
    desktop.hotKeys.taken.clear();
    controller.close();
    controller.show();
    EXPECT_EQ(Widgets::help(recorder(subject)), "");
    EXPECT_THAT(texts(), Not(Contains(StartsWith("⌃⌥K is used"))));
    EXPECT_TRUE(desktop.hotKeys.isRegistered(freeKeys));
}

TEST_F(ShortcutEditor, TakenKeysAreTriedAgainWheneverThePageComesIntoView) {
    const auto isMarked = [this] { return Widgets::help(recorder(Command::undo)) != ""; };
    // The cases alternate between taken and free, so a way of showing the page that skips the new
    // attempt leaves the previous, wrong mark behind.
    const auto otherProgramHolds = [this](bool holds) {
        desktop.hotKeys.taken.clear();
        if (holds) desktop.hotKeys.taken.push_back(undoKeys);
    };
    // Each way of bringing the page into view, after the other program took or freed the key.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[this] { model.setSection(SettingsSection::shortcuts); }, true},
        {[this] { controller.show(); }, false},
        {[this] { controller.show(SettingsSection::shortcuts); }, true},
        {[this] { model.setSection(SettingsSection::shortcuts); }, false},
    };
    for (int index = 0; const auto& [showPage, holds] : cases) {
        // The second case (index 1) stays on the shortcuts page, since show() without a section
        // has to try again there too. The others leave for General first. The increment also makes
        // the index in failure messages count from 1.
        if (index++ != 1) model.setSection(SettingsSection::general);
        otherProgramHolds(holds);
        showPage();
        EXPECT_EQ(isMarked(), holds) << index;
        EXPECT_EQ(desktop.hotKeys.isRegistered(undoKeys), !holds) << index;
    }
}

TEST_F(ShortcutEditor, ClearsAndResets) {
    EXPECT_FALSE(defaultButton(subject)->isEnabled());
    EXPECT_FALSE(find("Reset All")->isEnabled());
    // Backspace and Delete must both clear when pressed without modifiers, though with ⌘ held
    // Backspace is recorded as a key.
    for (const auto& [command, key] :
         {std::pair{subject, Qt::Key_Backspace}, {Command::showHUD, Qt::Key_Delete}}) {
        record(command);
        User::key(window(), key);
        EXPECT_THAT(texts(), Contains("Cleared \"" + command.title() + "\""));
        EXPECT_EQ(storedShortcut(command), std::nullopt);
    }

    User::click(defaultButton(subject));
    EXPECT_THAT(texts(), Contains("Reset \"Open Mini Palette\""));
    // Resetting one command leaves the other cleared; "showPanel" is the id under which showHUD is
    // stored.
    EXPECT_THAT(stored().shortcuts.cleared, ElementsAre("showPanel"));

    User::click(find("Reset All"));
    EXPECT_TRUE(stored().shortcuts.isEmpty());
    EXPECT_EQ(label(Command::showHUD), "⌃⌥Space");
}

TEST_F(ShortcutEditor, EveryWayOutOfARecordingBringsTheShortcutsBack) {
    // Clicking the button of the row being recorded ends the recording. Clicking another row's
    // button moves the recording there, so that way needs a second click.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Esc", [&] { User::key(window(), Qt::Key_Escape); }},
        {"Delete", [&] { User::key(window(), Qt::Key_Delete); }},
        {"its button", [&] { record(); }},
        {"another row's button, twice", [&] { record(Command::showHUD), record(Command::showHUD); }},
        {"Default", [&] { User::click(defaultButton(Command::showHUD)); }},
        {"Reset All", [&] { User::click(find("Reset All")); }},
        {"the sidebar", [&] { User::click(find("General")); }},
        {"the close button", [&] { User::click(Widgets::withHelp(window(), "Close (Esc)")); }},
        {"the window manager", [&] { window()->close(); }},
        {"another program", User::focusElsewhere},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        controller.close();
        // With every shortcut at its default, "Default" and "Reset All" are disabled and clicking
        // them would do nothing. Clearing this one gives both something to reset.
        settings.setShortcut(std::nullopt, Command::showHUD);
        controller.show(SettingsSection::shortcuts);
        record();
        // Proves that recording had suspended the shortcuts; otherwise the check after leave()
        // would pass even if nothing was restored.
        ASSERT_FALSE(desktop.hotKeys.isRegistered(undoKeys));

        leave();
        EXPECT_TRUE(desktop.hotKeys.isRegistered(undoKeys));
        EXPECT_FALSE(desktop.input.isMonitored());
        // Some ways close the window, and then there are no texts left to look at.
        if (!window()) continue;
        EXPECT_THAT(texts(), Not(Contains(StartsWith("Press"))));
    }
}

TEST_F(ShortcutEditor, ThePromptFitsItsTwoLines) {
    snapshot("settings-recording", [&] {
        // Reopening makes each run of this callback start from a new window with one fresh
        // recording, whatever the previous run left.
        controller.close();
        controller.show();
        record();
        EXPECT_THAT(Widgets::cutOffTexts(window()), testing::IsEmpty());
        return window();
    });
}

} // namespace
} // namespace kestrun
