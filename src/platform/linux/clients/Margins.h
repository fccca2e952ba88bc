#pragma once

#include "core/geometry/Rect.h"

namespace kestrun {

/// A distance on each side of a rectangle.
struct Margins {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    bool operator==(const Margins&) const = default;

    Rect around(const Rect& rect) const {
        return {rect.x - left, rect.y - top, rect.width + left + right, rect.height + top + bottom};
    }
    Rect inside(const Rect& rect) const { return Margins{-left, -right, -top, -bottom}.around(rect); }
};

} // namespace kestrun
