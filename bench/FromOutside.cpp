#include "Benchmarks.h"
#include "Measure.h"
#include "Stage.h"
#include "core/text/Concat.h"
#include "platform/linux/x11/XcbPointer.h"
#include "support/desktop/Input.h"
#include "support/desktop/KestrunProcess.h"

#include <cmath>
#include <thread>

namespace kestrun::bench {
namespace {

double timeKstr(std::vector<std::string> words) {
    words.insert(words.begin(), KestrunProcess::tool);
    return millisecondsFor([&] { runProgram(words); });
}

double timeWmctrl(WindowID window, const std::string& geometry) {
    return millisecondsFor([&] { runProgram({"wmctrl", "-i", "-r", concat(window), "-e", geometry}); });
}

/// Where `kstr right` puts the window, in wmctrl's words, so that both sides make the same move: a change of
/// size would also have the window manager paint its decoration and the program its contents.
std::string rightHalf(const Desktop& desktop, WindowID window) {
    runProgram({KestrunProcess::tool, "right"});
    const auto outer = desktop.frame(window);
    const auto inner = desktop.x().area(window);
    const auto pixel = [](double value) { return std::lround(value); };
    return concat("0,", pixel(outer.x), ",", pixel(outer.y), ",", pixel(inner.width), ",",
                  pixel(inner.height));
}

/// Blocks until an event of this type arrives.
void awaitEvent(const XClient& x, std::uint8_t type) {
    while (const auto event = owned(xcb_wait_for_event(x.xcb())))
        if ((event->response_type & 0x7F) == type) return;
    throw std::runtime_error("the display has gone");
}

double medianTilingCost(int count) {
    // Large enough for a hundred windows at their smallest, so that every count takes one pass.
    Desktop desktop({2560, 1800});
    openWindows(desktop, count);
    const KestrunProcess kestrun(desktop);
    const auto tile = [] {
        const double time = timeKstr({"tile", "--all"});
        timeKstr({"undo"});
        rest();
        return time;
    };
    return medians(21, {tile})[0] / count;
}

double contextSwitches(const std::filesystem::path& process) {
    double total = 0;
    for (const auto& thread : std::filesystem::directory_iterator(process / "task"))
        total += statusValue(thread, "voluntary_ctxt_switches") +
                 statusValue(thread, "nonvoluntary_ctxt_switches");
    return total;
}

} // namespace

void commandLine() {
    Desktop desktop;
    const auto window = openWindows(desktop, 1)[0];
    const KestrunProcess kestrun(desktop);
    // Each move would be measured with the notice of the missing tray on screen, which it is only at first.
    kestrun.waitOutTrayNotice();
    const auto back = rightHalf(desktop, window);
    const auto one =
        medians(101, {[] { return timeKstr({"left"}); }, [&] { return timeWmctrl(window, back); }});
    reportRatio("kstr left / one wmctrl move", one[0], one[1], 1);

    auto windows = openWindows(desktop, 29);
    windows.push_back(window);
    const auto scatter = [&] {
        double total = 0;
        for (int i = 0; const auto each : windows)
            total += timeWmctrl(each, concat("0,", 50 * i++, ",300,300,200"));
        return total;
    };
    const auto all = medians(21, {[] { return timeKstr({"tile", "--all"}); }, scatter});
    reportRatio("kstr tile --all, 30 windows / a wmctrl call for each", all[0], all[1], 0.33);
}

void scaling() {
    const double few = medianTilingCost(10);
    reportRatio("tiling cost for each window, of 100 / of 10", medianTilingCost(100), few, 1.5);
}

void hotKey() {
    Desktop desktop;
    const auto window = openWindows(desktop, 1)[0];
    const KestrunProcess kestrun(desktop);
    constexpr int rounds = 101;

    // The least that any program could do: grab a key, and send the move when it comes.
    const XClient bare;
    xcb_grab_key(bare.xcb(), 0, bare.root(), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                 static_cast<xcb_keycode_t>(Key::b), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    bare.atom("_NET_MOVERESIZE_WINDOW");
    bare.sync();
    const std::jthread bareClient([&] {
        constexpr std::uint32_t northWestWithAllFourNumbers = 0xF01;
        for (int round = 0; round < rounds; ++round) {
            awaitEvent(bare, XCB_KEY_PRESS);
            bare.request(window, "_NET_MOVERESIZE_WINDOW", {northWestWithAllFourNumbers, 964, 8, 946, 1040});
        }
    });

    const XClient user;
    const std::uint32_t moves = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(user.xcb(), window, XCB_CW_EVENT_MASK, &moves);
    const auto untilMoved = [&](Key key) {
        user.sync();
        while (owned(xcb_poll_for_event(user.xcb()))) {
        }
        return millisecondsFor([&] {
            strike(user, {Key::control, Key::alt, key});
            awaitEvent(user, XCB_CONFIGURE_NOTIFY);
        });
    };
    const auto times =
        medians(rounds, {[&] { return untilMoved(Key::left); }, [&] { return untilMoved(Key::b); }});
    reportRatio("hot key to moved window / a bare X client", times[0], times[1], 2);
}

void idle() {
    Desktop desktop;
    openWindows(desktop, 5);
    KestrunProcess kestrun(desktop);
    // Taking that toast away is the last thing that it does of its own accord.
    kestrun.waitOutTrayNotice();
    const std::filesystem::path process = concat("/proc/", kestrun.process().pid());
    timeKstr({"tile", "--all"});
    std::this_thread::sleep_for(std::chrono::seconds(3));

    const double before = contextSwitches(process);
    for (int second = 0; second < 10; ++second) {
        Input::glideTo({100. + 170 * second, 500});
        std::this_thread::sleep_for(std::chrono::milliseconds(750));
    }
    report("wake-ups in 10 idle seconds, the mouse moving", contextSwitches(process) - before, 0, "");
    report("MiB resident while idle", statusValue(process, "VmRSS") / 1024, 60,
           concat(static_cast<int>(statusValue(process, "RssAnon") / 1024), " MiB of it private"));
}

} // namespace kestrun::bench
