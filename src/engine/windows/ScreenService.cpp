/*
 * Picks a display by mouse, rectangle, window or left-to-right order. Each question fetches the
 * list of displays again, so displays are matched by name and not by their place in an earlier
 * list.
 */
#include "engine/windows/ScreenService.h"

#include "core/geometry/ScreenGeometry.h"

#include <algorithm>

namespace kestrun {

std::optional<Screen> ScreenService::screenWithMouse() const {
    const auto screens = all();
    if (screens.empty()) return std::nullopt;
    const Point mouse = mouseLocation();
    for (const auto& screen : screens)
        if (screen.frame.contains(mouse)) return screen;
    // The mouse can lie outside every frame; the first display, the primary one, then stands in.
    return screens.front();
}

std::optional<Screen> ScreenService::screenFor(const Rect& rect) const {
    const auto screens = all();
    std::vector<Rect> frames;
    for (const auto& screen : screens) frames.push_back(screen.frame);
    const auto index = ScreenGeometry::bestScreenIndex(rect, frames);
    if (!index) return std::nullopt;
    return screens[*index];
}

std::optional<Screen> ScreenService::screenOf(const AXWindow& window) const {
    const auto frame = window.frame();
    return frame ? screenFor(*frame) : std::nullopt;
}

bool ScreenService::isOn(const Rect& rect, const Screen& screen) const {
    const auto best = screenFor(rect);
    return best && best->name == screen.name;
}

std::optional<Screen> ScreenService::nextScreen(const Screen& after) const {
    auto screens = all();
    if (screens.size() < 2) return std::nullopt;
    // Displays with the same left edge keep the order of the list. With left edges 0, 1920 and
    // -1280 the order becomes -1280, 0, 1920, and the one after 1920 is -1280 again.
    std::ranges::stable_sort(screens, {}, [](const Screen& screen) { return screen.frame.minX(); });
    auto found = std::ranges::find(screens, after.name, &Screen::name);
    if (found == screens.end()) return std::nullopt;
    return ++found == screens.end() ? screens.front() : *found;
}

} // namespace kestrun
