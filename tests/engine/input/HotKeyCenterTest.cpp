/*
 * Registers shortcuts with the hot key center and plays keys, modifier taps and other input to it.
 * Key combinations go through the simulated hot key system, while taps of a lone modifier are
 * recognized by monitoring input. Actions made by noting() append a letter to fired, so that one
 * string shows which ran and in what order.
 */
#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

const KeyCombo controlOptionG{.keyCode = KeyCode::g, .control = true, .option = true};
const KeyCombo doubleCommand = KeyCombo::from({ModifierTap::Kind::doubleTap, ModifierKey::command});
const KeyCombo rightOption = KeyCombo::from({ModifierTap::Kind::rightTap, ModifierKey::option});

struct HotKeyCenterTest : EngineFixture {
    // The action holds a pointer to the fixture, so it must not run after the test has ended.
    std::function<void()> noting(char letter) {
        return [this, letter] { fired += letter; };
    }

    HotKeyCenter& center = engine.hotKeys;
    FakeInput& input = desktop.input;
    std::string fired;
};

TEST_F(HotKeyCenterTest, KeysAndTapsFireUntilAllAreUnregistered) {
    EXPECT_TRUE(center.registerShortcut(controlOptionG, noting('k')));
    // A key combination alone doesn't need the input monitor; a tap does.
    EXPECT_FALSE(input.isMonitored());
    EXPECT_TRUE(center.registerShortcut(rightOption, noting('x')));
    // A second registration of the same combination replaces the first, so 'x' is not heard below.
    EXPECT_TRUE(center.registerShortcut(rightOption, noting('r')));

    desktop.hotKeys.press(controlOptionG);
    // The left Option key must not count as the right one, so this tap adds nothing to "kr".
    input.tap(KeyCode::option);
    input.tap(KeyCode::rightOption);
    EXPECT_EQ(fired, "kr");

    center.unregisterAll();
    EXPECT_FALSE(desktop.hotKeys.isRegistered(controlOptionG));
    EXPECT_FALSE(input.isMonitored());
}

TEST_F(HotKeyCenterTest, AKeyHeldByAnotherProgramIsRefusedAndNamedOnceUntilItIsFree) {
    const KeyCombo controlOptionLeft{.keyCode = KeyCode::leftArrow, .control = true, .option = true};
    const auto registerBoth = [&] {
        center.unregisterAll();
        // unregisterAll() also forgets refusals, so isRefused() tells about the latest
        // registration.
        EXPECT_FALSE(center.isRefused(controlOptionLeft));
        center.registerShortcut(controlOptionLeft, noting('l'));
        center.registerShortcut(controlOptionG, noting('g'));
    };
    const auto warnings = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.lines(), std::back_inserter(lines),
                             [](const std::string& line) { return line.starts_with("HotKey: "); });
        // Clearing the log lets the next call see just the warnings that came after this one.
        log.clear();
        return lines;
    };
    const auto heldByAnother = [](std::string_view key) {
        return concat("HotKey: ", key,
                      " is held by another program, so it can't be one of Kestrun's shortcuts");
    };

    desktop.hotKeys.taken = {controlOptionLeft};
    registerBoth();
    EXPECT_TRUE(center.isRefused(controlOptionLeft));
    EXPECT_FALSE(center.isRefused(controlOptionG));
    EXPECT_EQ(warnings(), std::vector{heldByAnother("⌃⌥← (Ctrl+Alt+Left)")});
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    // The key is still held by the other program: it is refused again, but the log already names
    // it.
    registerBoth();
    EXPECT_TRUE(center.isRefused(controlOptionLeft));
    EXPECT_THAT(warnings(), testing::IsEmpty());

    desktop.hotKeys.taken = {controlOptionG};
    registerBoth();
    EXPECT_EQ(warnings(), std::vector{heldByAnother("⌃⌥G (Ctrl+Alt+G)")});
    // The left arrow was free in the round before, which ended its earlier refusal, so it is named
    // a second time.
    desktop.hotKeys.taken = {controlOptionLeft};
    registerBoth();
    EXPECT_EQ(warnings(), std::vector{heldByAnother("⌃⌥← (Ctrl+Alt+Left)")});
}

TEST_F(HotKeyCenterTest, WithoutAHandlerKeysAreRefusedAndTapsStillWork) {
    // Set before the new center is built, so that its handler fails from the start.
    desktop.hotKeys.handlerStatus = 7;
    HotKeyCenter deaf(desktop.hotKeys, input, desktop.keyboardLayout);
    EXPECT_FALSE(deaf.registerShortcut(controlOptionG, noting('k')));
    EXPECT_FALSE(desktop.hotKeys.isRegistered(controlOptionG));
    EXPECT_TRUE(deaf.registerShortcut(rightOption, noting('r')));
    input.tap(KeyCode::rightOption);
    EXPECT_EQ(fired, "r");
    EXPECT_EQ(log.errors(), std::vector<std::string>{"HotKey: InstallEventHandler failed: 7"});
}

TEST_F(HotKeyCenterTest, AnyOtherInputSpoilsADoubleTap) {
    center.registerShortcut(doubleCommand, noting('d'));
    const auto doubleTap = [&](const std::function<void()>& between) {
        // A second of quiet keeps the last tap of the round before from pairing with the first of
        // this one.
        desktop.advance(1);
        input.tap(KeyCode::command);
        between();
        input.tap(KeyCode::command);
        // Returns what fired and empties it for the next round.
        return std::exchange(fired, "");
    };
    // A pause of 0.1 s still makes a double tap, one of 0.5 s doesn't.
    EXPECT_EQ(doubleTap([&] { desktop.advance(0.1); }), "d");
    EXPECT_EQ(doubleTap([&] { desktop.advance(0.5); }), "");
    EXPECT_EQ(doubleTap([&] { input.tap(KeyCode::capsLock); }), "");
    using enum InputEvent::Type;
    for (const auto type : {keyDown, leftMouseDown, rightMouseDown, otherMouseDown, scrollWheel})
        EXPECT_EQ(doubleTap([&] { input.send(type); }), "");

    // Shift is not released again, so this check has to stay the last one.
    input.modifierDown(KeyCode::shift);
    EXPECT_EQ(doubleTap([] {}), "");
}

TEST_F(HotKeyCenterTest, AnActionMayUnregisterItself) {
    // Forty characters don't fit into the small buffer of common std::string implementations, so
    // note lives on the heap. If unregisterAll() destroyed the running action, the line after it
    // would read freed memory.
    center.registerShortcut(rightOption, [this, note = std::string(40, 'r')] {
        center.unregisterAll();
        fired += note;
    });
    input.tap(KeyCode::rightOption);
    input.tap(KeyCode::rightOption);
    EXPECT_EQ(fired, std::string(40, 'r'));
}

} // namespace
} // namespace kestrun
