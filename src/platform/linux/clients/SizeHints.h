#pragma once

#include "core/geometry/Rect.h"

#include <cstdint>
#include <span>

namespace kestrun {

/// The sizes that a client window accepts, in pixels.
struct SizeHints {
    /// No X window is longer.
    static constexpr int longest = 32767;

    struct Axis {
        int minimum = 1;
        int maximum = longest;
        /// A terminal's length is `base` and a whole number of steps.
        int base = 0;
        int step = 1;

        int fit(double length) const;
    };

    Axis width;
    Axis height;

    /// From the items of WM_NORMAL_HINTS; whatever makes no sense is left at its default.
    static SizeHints parse(std::span<const std::uint32_t> items);

    /// The accepted size nearest to `size`. Steps round down, so that a window stays inside its place.
    Size fit(Size size) const;
    bool isFixed() const;
};

} // namespace kestrun
