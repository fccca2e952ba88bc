/*
 * Drives the platform's input monitor with synthetic keys and pointer events on an X display and
 * compares what a subscriber hears with exact lists of short strings. listen() subscribes to the
 * types in typeNames, describe() turns each event into one string, and the strings gather in
 * heard, which the tests wait on and compare. The subscription has to be kept in a local variable
 * for as long as a test wants to hear something.
 */
#include "platform/InputMonitor.h"

#include "core/text/Concat.h"
#include "x11/X11Test.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace kestrun {
namespace {

using Type = InputEvent::Type;
using Lines = std::vector<std::string>;

const std::map<Type, std::string> typeNames{
    {Type::leftMouseDown, "down"},   {Type::leftMouseUp, "up"},       {Type::leftMouseDragged, "dragged"},
    {Type::rightMouseDown, "right"}, {Type::otherMouseDown, "other"}, {Type::scrollWheel, "wheel"},
    {Type::keyDown, "key"},          {Type::flagsChanged, "flags"},
};

std::string describe(const InputEvent& event) {
    // The names bind by position, so they have to follow the order of the members of modifiers.
    const auto [command, control, option, shift] = event.modifiers;
    // A negative key code leaves out the sign as well as the number. With shift held, a modifier
    // press of code 56 reads "flags+56⇧", while a drag reads "dragged⇧".
    const std::string key = event.keyCode < 0 ? "" : concat(event.isDown ? "+" : "-", event.keyCode);
    return concat(typeNames.at(event.type), key, command ? "⌘" : "", control ? "⌃" : "", option ? "⌥" : "",
                  shift ? "⇧" : "");
}

struct InputMonitorTest : X11Test {
    /// A run of equal dragged events is noted as one.
    Subscription listen() {
        std::vector<Type> types;
        for (const auto& [type, name] : typeNames) types.push_back(type);
        return platform.input.monitor(types, [this](const InputEvent& event) {
            const auto line = describe(event);
            // The number of motion events in a drag is not predictable, so an exact list needs
            // runs folded. The modifiers are part of the line, so a drag that goes on after shift
            // was pressed is noted anew.
            if (event.type != Type::leftMouseDragged || heard.empty() || heard.back() != line)
                heard.push_back(line);
        });
    }

    // Only the latest line counts, so call this before causing the next event, which would cover
    // the awaited line.
    void waitToHear(const std::string& line) {
        waitUntil(line, [&] { return !heard.empty() && heard.back() == line; });
    }

    Lines heard;
};

TEST_F(InputMonitorTest, HearsEachKeyOnceAndNamesOnlyModifiers) {
    const auto listening = listen();
    // Keycodes 37 and 105 are heard as 59 and 62, both control. Releasing 37 keeps the ⌃ because
    // 105 is still held; it goes with the release of 105. Keys 38 and 66 give no code.
    ChildProcess::check({"xdotool", "keydown", "37", "keydown", "105", "keyup", "37", "key", "38", "keyup",
                         "105", "key", "108", "66"});
    EXPECT_EVENTUALLY(heard, Lines{"flags+59⌃", "flags+62⌃", "flags-59⌃", "key⌃", "flags-62", "flags+61⌥",
                                   "flags-61", "key"});
}

TEST_F(InputMonitorTest, KnowsOfModifiersThatChangedWhileNobodyListened) {
    Input::keyDown("37");
    // Key 37 goes down before this brief subscription and comes up after it. A modifier state kept
    // from then would show as ⌃ on the "key" line below.
    listen().reset();
    Input::keyUp("37");
    Input::keyDown("50");

    const auto listening = listen();
    Input::key("38");
    Input::keyUp("50");
    EXPECT_EVENTUALLY(heard, Lines{"key⇧", "flags-56"});
}

TEST_F(InputMonitorTest, ButtonsAreTheLogicalOnes) {
    const TestWindow window(desktop.x(), {.area = {100, 100, 600, 400}});
    Input::moveTo({400, 300});
    // Physical button 3 now acts as button 1, so clicking 3 is heard as "down" and "up", and
    // clicking 1 as "right".
    ChildProcess::check({"xmodmap", "-e", "pointer = 3 2 1"});
    const auto listening = listen();
    ChildProcess::check({"xdotool", "click", "3", "click", "1", "click", "2", "click", "5"});
    EXPECT_EVENTUALLY(heard, Lines{"down", "up", "right", "other", "wheel"});
}

TEST_F(InputMonitorTest, FollowsATitleBarDragWhileTheWindowManagerHoldsItsGrab) {
    const auto window = desktop.launch({"xlogo"});
    desktop.place(window, {300, 300, 500, 300});
    const auto listening = listen();
    desktop.startDragging(window, [this] {
        waitToHear("down");
        // Earlier presses were ignored by the window manager.
        heard.erase(heard.begin(), heard.end() - 1);
    });
    // Shift may go down only once a plain drag was heard, or "flags+56⇧" could come before the
    // first "dragged".
    waitToHear("dragged");

    Input::keyDown("50");
    Input::glideTo({900, 600});
    waitToHear("dragged⇧");
    Input::release();
    Input::keyUp("50");
    EXPECT_EVENTUALLY(heard, Lines{"down", "dragged", "flags+56⇧", "dragged⇧", "up⇧", "flags-56"});
}

TEST_F(InputMonitorTest, AListenerMayLeaveInTheMiddleOfADrag) {
    const TestWindow window(desktop.x(), {.area = {100, 100, 600, 400}});
    Subscription once;
    once =
        platform.input.monitor({Type::leftMouseDown, Type::leftMouseDragged}, [&](const InputEvent& event) {
            // The handler drops its own subscription and then still uses what it captured, so the
            // monitor has to keep it alive until it returns.
            if (event.type == Type::leftMouseDragged) once.reset();
            heard.push_back(describe(event));
        });
    Input::moveTo({300, 300});
    Input::press();
    waitToHear("down");
    Input::moveTo({400, 300});
    waitToHear("dragged");
    Input::release();

    const auto listening = listen();
    Input::key("38");
    EXPECT_EVENTUALLY(heard, Lines{"down", "dragged", "key"});
}

TEST_F(InputMonitorTest, MovingTheMouseWithNoButtonDownDoesNotWakeTheProcess) {
    const TestWindow window(desktop.x(), {.area = {100, 100, 600, 400}});
    const auto listening = listen();
    Input::click({300, 300});
    waitToHear("up");

    // Counts how often the event loop is about to sleep, which it does again after each wake-up.
    int wakes = 0;
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] { ++wakes; });
    const auto end = platform.input.monitor({Type::keyDown}, [&](const InputEvent&) { loop.quit(); });
    // Ends the loop if the key is not heard; the last line is then still "up" and the check below
    // fails.
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    ChildProcess::Arguments gesture{"xdotool"};
    // A hundred steps, 10 ms apart, make about a second of motion. A wake-up for each step would
    // give about 100, far above the limit of 30.
    for (int step = 0; step < 100; ++step)
        gesture.insert(gesture.end(), {"mousemove_relative", "1", "1", "sleep", "0.01"});
    gesture.insert(gesture.end(), {"key", "38"});
    const ChildProcess hand(gesture);
    loop.exec();
    EXPECT_EQ(heard.back(), "key");
    EXPECT_LT(wakes, 30);
}

} // namespace
} // namespace kestrun
