/*
 * Sends key strokes through the XTest extension, opens windows to work on and reads figures from
 * /proc.
 */
#include "Stage.h"

#include <fstream>
#include <xcb/xtest.h>

namespace kestrun::bench {

void strike(const XClient& x, std::initializer_list<Key> keys) {
    const auto send = [&](std::uint8_t type, Key key) {
        xcb_test_fake_input(x.xcb(), type, static_cast<std::uint8_t>(key), XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    };
    for (const Key key : keys) send(XCB_KEY_PRESS, key);
    // Released in reverse, so that the modifiers stay down until the last key is up.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) send(XCB_KEY_RELEASE, *key);
    xcb_flush(x.xcb());
}

std::vector<WindowID> openWindows(Desktop& desktop, int count) {
    std::vector<WindowID> windows;
    while (std::ssize(windows) < count) windows.push_back(desktop.launch({"xlogo"}));
    // Needs a count of at least 1, as back() has nothing to give otherwise.
    desktop.activate(windows.back());
    return windows;
}

// Skips the name and its colon; stod() passes over the blanks and stops at the unit, so "VmRSS:
// 2048 kB" gives 2048. A missing line gives 0.
double statusValue(const std::filesystem::path& process, std::string_view name) {
    std::ifstream status(process / "status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name)) return std::stod(line.substr(name.size() + 1));
    return 0;
}

} // namespace kestrun::bench
