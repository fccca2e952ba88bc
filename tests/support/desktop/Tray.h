#pragma once

#include "support/desktop/Desktop.h"

#include <vector>

namespace kestrun {

/// A real system tray at the top edge of a `Desktop`, and the menu of the one icon in it.
class Tray {
public:
    /// Returns once icons can dock.
    explicit Tray(const Desktop& desktop);

    /// Waits for the icon, clicks it and returns once its menu shows.
    void openMenu();

    /// Opens the menu and picks an item, by its position in each menu on the way. Only enabled items count:
    /// 0 is the first and -1 the last.
    void choose(const std::vector<int>& path);

    /// Until that many of our menus are open, be they the icon's or a window's.
    void waitForMenus(int count) const;

private:
    std::optional<WindowID> icon() const;
    int openMenus() const;

    const Desktop& desktop_;
    ChildProcess process_;
    int clicks_ = 0;
};

} // namespace kestrun
