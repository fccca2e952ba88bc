/*
 * Tests global hot keys against a real X server by faking key presses and counting how often the
 * callbacks fire. Key events arrive asynchronously, so a marker key serves as a fence: once it has
 * fired, whatever was pressed before it has been handled. That makes it possible to assert that a
 * key did not fire without waiting for a timeout. A second X connection plays the other program
 * that competes for the same keys.
 */
#include "platform/HotKeys.h"
#include "core/shortcuts/KeyCode.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/x11/XcbPointer.h"
#include "x11/X11Test.h"

#include <xcb/xtest.h>

namespace kestrun {
namespace {

constexpr Modifiers controlOption{.control = true, .option = true};

// X keycodes stand for physical keys, so these stay the same while setLayout changes what the keys
// produce.
constexpr xcb_keycode_t scanControl = 37;
constexpr xcb_keycode_t scanShift = 50;
constexpr xcb_keycode_t scanZ = 52;
constexpr xcb_keycode_t scanX = 53;
constexpr xcb_keycode_t scanAlt = 64;
constexpr xcb_keycode_t scanCapsLock = 66;
constexpr xcb_keycode_t scanNumLock = 77;
constexpr xcb_keycode_t scanScrollLock = 78;
constexpr xcb_keycode_t scanKeypadMinus = 82;
constexpr xcb_keycode_t scanRightAlt = 108;
constexpr xcb_keycode_t scanSuper = 133;

using Chord = std::vector<xcb_keycode_t>;
// Modifiers come before the key, since send works through a chord in order and the key must go
// down while they are held.
const Chord controlAltZ{scanControl, scanAlt, scanZ};

struct HotKeysTest : X11Test {
    void SetUp() override {
        ASSERT_EQ(platform.hotKeys.installHandler(), 0);
        // Holding the subscription keeps the marker key registered for the whole test; catchUp
        // would wait in vain without it.
        marker = platform.hotKeys.registerKey(KeyCode::keypadMinus, {}, [this] { ++markers; }).grab;
    }

    HotKeys::Registration registerZ() {
        return platform.hotKeys.registerKey(KeyCode::z, controlOption, [this] { ++fired; });
    }

    /// Not through xdotool, which switches to the first layout for each key that it presses.
    void send(std::uint8_t type, const Chord& keys) {
        for (const auto key : keys)
            xcb_test_fake_input(desktop.x().xcb(), type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        desktop.x().sync();
    }

    void tap(const Chord& keys) {
        send(XCB_KEY_PRESS, keys);
        send(XCB_KEY_RELEASE, keys);
    }

    /// Returns once everything that has happened to the keyboard has been dealt with.
    void catchUp() {
        // Compares with the count from before the tap, because the marker has usually fired
        // already in earlier calls.
        const int before = markers;
        tap({scanKeypadMinus});
        waitUntil("the marker key has fired", [&] { return markers > before; });
    }

    // The first catchUp settles earlier changes, the second waits for the result of this tap.
    // Taking the count also resets it, so firings since the last call are included.
    int timesFiredBy(const Chord& keys) {
        catchUp();
        tap(keys);
        catchUp();
        return std::exchange(fired, 0);
    }

    // Tries to grab Control+Alt+Z for exactly the given lock state and returns whether the server
    // allowed it. A grab that succeeds stays in place, so it also blocks later registrations.
    bool otherClientGrabsZ(std::uint16_t locks) {
        const auto& x = desktop.x();
        const auto request =
            xcb_grab_key_checked(x.xcb(), false, x.root(), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | locks,
                                 scanZ, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        return !owned(xcb_request_check(x.xcb(), request));
    }

    // The server grants this only when no other client has the keyboard grabbed. It is released at
    // once, so that asking leaves no grab behind.
    bool isKeyboardFree() {
        const auto& x = desktop.x();
        const auto request = xcb_grab_keyboard(x.xcb(), false, x.root(), XCB_CURRENT_TIME,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        const auto reply = owned(xcb_grab_keyboard_reply(x.xcb(), request, nullptr));
        xcb_ungrab_keyboard(x.xcb(), XCB_CURRENT_TIME);
        x.sync();
        return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    }

    void setLayout(const std::string& layouts, const std::string& option = "") {
        // setxkbmap adds to the options already set, so the empty one comes first to clear those
        // of an earlier call.
        ChildProcess::check({"setxkbmap", "-layout", layouts, "-option", "", "-option", option});
        catchUp();
    }

    int fired = 0;
    int markers = 0;
    Subscription marker;
};

TEST_F(HotKeysTest, FiresWhicheverLocksAreOnButOnlyWithItsOwnModifiers) {
    const auto key = registerZ();
    catchUp();
    // A lock affects key grabs only through a modifier bit, and this gives Scroll Lock one.
    ChildProcess::check({"xmodmap", "-e", "add mod3 = Scroll_Lock"});
    catchUp();
    // Each tap toggles its lock. If all start off, the states tried are Num, Num+Caps,
    // Num+Caps+Scroll, Caps+Scroll and Scroll alone.
    for (const auto lock : {scanNumLock, scanCapsLock, scanScrollLock, scanNumLock, scanCapsLock}) {
        tap({lock});
        EXPECT_EQ(timesFiredBy(controlAltZ), 1) << int{lock};
    }
    EXPECT_EQ(timesFiredBy({scanControl, scanZ}), 0);
    EXPECT_EQ(timesFiredBy({scanControl, scanAlt, scanShift, scanZ}), 0);
    EXPECT_EQ(timesFiredBy({scanControl, scanAlt, scanX}), 0);
}

TEST_F(HotKeysTest, StaysOnItsPhysicalKeyAndIsNamedByTheLatinLayout) {
    const auto key = registerZ();
    setLayout("de");
    EXPECT_EQ(timesFiredBy(controlAltZ), 1);
    // German layouts swap Y and Z, so the key in the US Z position types "y" while the hot key
    // stays where it was.
    EXPECT_EQ(platform.keyboardLayout.character(KeyCode::z), "y");
    EXPECT_EQ(platform.keyboardLayout.character(KeyCode::semicolon), "ö");
    EXPECT_EQ(platform.keyboardLayout.character(KeyCode::keypad7), "7");
    EXPECT_EQ(platform.keyboardLayout.character(KeyCode::equal), std::nullopt) << "a dead key";
    EXPECT_EQ(platform.keyboardLayout.keyCode(scanRightAlt), std::nullopt) << "AltGr is not Alt";

    // Mutter keeps the keyboard group to the input source that it has chosen itself.
    if (WindowManagerProcess::name() == "mutter") return;
    setLayout("us,ru,fr", "grp:caps_toggle");
    // Each tap moves on one layout, from us to ru, fr and back to us. Russian has no Latin letter
    // to offer, so the name stays "z"; French gives "w".
    for (const char* name : {"z", "w", "z"}) {
        tap({scanCapsLock});
        EXPECT_EQ(timesFiredBy(controlAltZ), 1);
        EXPECT_EQ(platform.keyboardLayout.character(KeyCode::z), name);
    }
}

TEST_F(HotKeysTest, FollowsRemappedKeys) {
    const auto key = registerZ();
    setLayout("us", "altwin:swap_alt_win");
    EXPECT_EQ(timesFiredBy({scanControl, scanSuper, scanZ}), 1);
    EXPECT_EQ(timesFiredBy(controlAltZ), 0);

    const auto escape =
        platform.hotKeys.registerKey(KeyCode::escape, {.control = true, .shift = true}, [this] { ++fired; });
    // Replaces the swap option as well, so Control and Shift are back to plain use and only Caps
    // Lock differs.
    setLayout("us", "caps:escape");
    EXPECT_EQ(timesFiredBy({scanControl, scanShift, scanCapsLock}), 1);

    setLayout("us", "ctrl:nocaps");
    EXPECT_EQ(platform.keyboardLayout.keyCode(scanCapsLock), KeyCode::control);
}

TEST_F(HotKeysTest, AKeyThatAnotherClientHoldsIsRefusedAndLeavesNoPartialGrab) {
    // Holding just the Num Lock variant is enough for the whole registration to be refused.
    ASSERT_TRUE(otherClientGrabsZ(XCB_MOD_MASK_2));
    const auto key = registerZ();
    EXPECT_FALSE(key.grab);
    EXPECT_EQ(key.status, XCB_ACCESS);
    catchUp();
    // These variants can be grabbed only if the refused registration gave back whatever it had
    // obtained before failing.
    EXPECT_TRUE(otherClientGrabsZ(0));
    EXPECT_TRUE(otherClientGrabsZ(XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK));
}

TEST_F(HotKeysTest, RefusesDuplicatesAndUnknownKeysAndLetsGoWhenDropped) {
    auto key = registerZ();
    EXPECT_EQ(registerZ().status, XCB_ACCESS);
    // The last code equals KeyCode::a in its low 16 bits, so it would pass for a real key if it
    // were narrowed before the check.
    for (const std::int64_t code : {-1L, 127L, 65536L + KeyCode::a})
        EXPECT_EQ(platform.hotKeys.registerKey(code, controlOption, [] {}).status, XCB_VALUE) << code;
    EXPECT_EQ(timesFiredBy(controlAltZ), 1);
    EXPECT_FALSE(otherClientGrabsZ(0));

    key.grab.reset();
    EXPECT_EQ(timesFiredBy(controlAltZ), 0);
    EXPECT_TRUE(otherClientGrabsZ(0));
}

TEST_F(HotKeysTest, AHeldKeyFiresOnceEvenWhenItsActionRegistersAnewAndTheKeyboardIsFreeByThen) {
    // Repeats begin after 600 ms at 100 a second, so the 1500 ms wait below leaves ample time for
    // an unwanted one to fire.
    ChildProcess::check({"xset", "r", "rate", "600", "100"});
    HotKeys::Registration key;
    bool wasFree = false;
    key = platform.hotKeys.registerKey(KeyCode::z, controlOption, [&] {
        // The old registration has to go first, since registering the same key while it exists is
        // refused as a duplicate.
        key = {};
        key = registerZ();
        wasFree = isKeyboardFree();
        ++fired;
    });

    send(XCB_KEY_PRESS, controlAltZ);
    ASSERT_EVENTUALLY(fired, 1);
    EXPECT_TRUE(wasFree);
    EXPECT_FALSE(eventually([&] { return fired > 1; }, std::chrono::milliseconds(1500)));
    send(XCB_KEY_RELEASE, controlAltZ);
    // The count was not reset after the held press, so that one plus this tap makes 2. It also
    // shows that the registration made inside the action works.
    EXPECT_EQ(timesFiredBy(controlAltZ), 2) << "the held press and this one";
}

} // namespace
} // namespace kestrun
