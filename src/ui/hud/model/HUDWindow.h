#pragma once

#include "engine/windows/AXWindow.h"
#include "platform/Applications.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// A row of the layout panel's list. It holds all that the panel shows or previews, as it was when the list
/// was built, so that drawing and hovering never have to ask the desktop.
struct HUDWindow {
    /// The row's position in the list.
    int id = 0;
    /// As listed: "Mail — Inbox (minimized)".
    std::string title;
    AXWindow window;
    bool minimized = false;
    Rect frame;
    /// The smallest frame that the window says it accepts; zero when it doesn't say.
    Size minimumSize;
    std::optional<std::string> appName;
    std::optional<std::string> bundleID;

    ProgramID program() const { return programOf(window.pid(), bundleID); }
};

using HUDWindows = std::vector<HUDWindow>;

inline std::vector<AXWindow> windowsOf(const HUDWindows& rows) {
    std::vector<AXWindow> windows;
    for (const auto& row : rows) windows.push_back(row.window);
    return windows;
}

} // namespace kestrun
