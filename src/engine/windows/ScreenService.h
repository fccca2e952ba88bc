#pragma once

#include "engine/windows/AXWindow.h"
#include "platform/Screens.h"

#include <optional>
#include <vector>

namespace kestrun {

/// Answers which display is meant. It keeps no state, so copies are free and always up to date.
class ScreenService {
public:
    explicit ScreenService(Screens& screens) : screens_(screens) {}

    /// The primary display first.
    std::vector<Screen> all() const { return screens_.all(); }
    Point mouseLocation() const { return screens_.mouseLocation(); }

    /// The display under the mouse, else the primary one; none only without displays.
    std::optional<Screen> screenWithMouse() const;

    /// The display that shows most of `rect`, else the nearest; none only without displays.
    std::optional<Screen> screenFor(const Rect& rect) const;

    /// The same for a window's frame; none also when the frame can't be read.
    std::optional<Screen> screenOf(const AXWindow& window) const;

    /// Whether `screen` is the display for `rect`.
    bool isOn(const Rect& rect, const Screen& screen) const;

    /// The next display from left to right, wrapping around; none with fewer than two.
    std::optional<Screen> nextScreen(const Screen& after) const;

private:
    Screens& screens_;
};

} // namespace kestrun
