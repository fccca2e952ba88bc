/*
 * Passes keys, text and mouse actions to xdotool, one command per call. Only the pointer's
 * position is asked of the X server itself, as the start of a glide. Clicks and drags are put
 * together from the smaller calls, so the pointer is in place before the button goes down.
 */
#include "support/desktop/Input.h"

#include "platform/linux/x11/XcbPointer.h"
#include "support/desktop/ChildProcess.h"
#include "support/desktop/XClient.h"

namespace kestrun::Input {
namespace {

std::string word(double number) {
    return std::to_string(std::lround(number));
}

// The enumerators count from 1 as X's button numbers do, so `right` gives "3".
std::string word(Button button) {
    return std::to_string(static_cast<int>(button));
}

// Opens a connection for this one question; without a reply the answer is the origin.
Point pointer() {
    const XClient x;
    const auto reply = owned(xcb_query_pointer_reply(x.xcb(), xcb_query_pointer(x.xcb(), x.root()), nullptr));
    return reply ? Point{double(reply->root_x), double(reply->root_y)} : Point{};
}

} // namespace

void key(const std::string& keys) {
    ChildProcess::check({"xdotool", "key", keys});
}

void keyDown(const std::string& keys) {
    ChildProcess::check({"xdotool", "keydown", keys});
}

void keyUp(const std::string& keys) {
    ChildProcess::check({"xdotool", "keyup", keys});
}

void type(const std::string& text) {
    // The "--" ends the options, so text such as "-5" is typed and not parsed.
    ChildProcess::check({"xdotool", "type", "--", text});
}

void moveTo(Point point) {
    ChildProcess::check({"xdotool", "mousemove", word(point.x), word(point.y)});
}

void glideTo(Point point) {
    constexpr int steps = 12;
    const Point start = pointer();
    ChildProcess::Arguments command{"xdotool"};
    // One command holds the whole glide. From x 0 to 120 it visits 10, 20 and so on up to 120,
    // pausing 20 ms after each, about a quarter of a second in all.
    for (int step = 1; step <= steps; ++step) {
        const double part = static_cast<double>(step) / steps;
        command.insert(command.end(), {"mousemove", word(std::lerp(start.x, point.x, part)),
                                       word(std::lerp(start.y, point.y, part)), "sleep", "0.02"});
    }
    ChildProcess::check(command);
}

void press(Button button) {
    ChildProcess::check({"xdotool", "mousedown", word(button)});
}

void release(Button button) {
    ChildProcess::check({"xdotool", "mouseup", word(button)});
}

void click(Point point, Button button) {
    moveTo(point);
    press(button);
    release(button);
}

void drag(Point from, Point to) {
    moveTo(from);
    press();
    glideTo(to);
    release();
}

} // namespace kestrun::Input
