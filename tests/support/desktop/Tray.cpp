#include "support/desktop/Tray.h"

#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"

#include <algorithm>

namespace kestrun {

namespace {

bool showsOurs(const XClient& x, WindowID window) {
    return x.text(window, "WM_CLASS").starts_with("kestrun") && x.isViewable(window);
}

std::optional<WindowID> findEmbedded(const XClient& x, WindowID window) {
    if (!x.numbers(window, "_XEMBED_INFO").empty() && showsOurs(x, window)) return window;
    for (const WindowID child : x.children(window))
        if (const auto found = findEmbedded(x, child)) return found;
    return std::nullopt;
}

void press(const std::string& key, int times) {
    for (int i = 0; i < times; ++i) Input::key(key);
}

} // namespace

// Not in a corner: KWin lays an invisible window there, which takes the first click.
Tray::Tray(const Desktop& desktop)
    : desktop_(desktop),
      process_({"trayer", "--edge", "top", "--align", "center", "--widthtype", "pixel", "--width", "100"}) {
    // If its window came later, it would be taken for that of the next program to be launched.
    const auto isTray = [&](WindowID window) {
        return desktop.x().text(window, "WM_CLASS").find("trayer") != std::string::npos;
    };
    waitUntil("the tray shows", [&] {
        return desktop.x().hasOwner("_NET_SYSTEM_TRAY_S0") && std::ranges::any_of(desktop.stacking(), isTray);
    });
}

void Tray::openMenu() {
    std::optional<WindowID> docked;
    waitUntil("the icon is in the tray",
              [&] { return (docked = icon()) && desktop_.x().area(*docked).width > 1; });
    const Rect area = desktop_.x().area(*docked);
    // A second click on the same spot may come soon enough to be a double click, which opens nothing.
    Input::click({area.x + area.width * (++clicks_ % 2 == 0 ? 0.25 : 0.75), area.midY()});
    waitForMenus(1);
}

void Tray::choose(const std::vector<int>& path) {
    openMenu();
    for (int depth = 1; const int position : path) {
        waitForMenus(depth);
        Input::key(position < 0 ? "End" : "Home");
        press(position < 0 ? "Up" : "Down", position < 0 ? -position - 1 : position);
        Input::key("Return");
        ++depth;
    }
    waitForMenus(0);
}

void Tray::waitForMenus(int count) const {
    waitUntil(std::to_string(count) + " menus are open", [&] { return openMenus() == count; });
}

std::optional<WindowID> Tray::icon() const {
    const XClient& x = desktop_.x();
    for (const WindowID window : desktop_.stacking())
        for (const WindowID child : x.children(window))
            if (const auto found = findEmbedded(x, child)) return found;
    return std::nullopt;
}

int Tray::openMenus() const {
    const XClient& x = desktop_.x();
    // Of our unmanaged windows, only the menus have no role.
    return static_cast<int>(std::ranges::count_if(x.children(x.root()), [&](WindowID window) {
        return showsOurs(x, window) && x.text(window, "WM_WINDOW_ROLE").empty();
    }));
}

} // namespace kestrun
