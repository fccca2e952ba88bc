#pragma once

#include "core/geometry/GridSlot.h"

#include <ostream>

namespace kestrun {

// GoogleTest finds these by name and shows numbers in place of bytes when an expectation fails.

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " by " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ')';
}

inline void PrintTo(const GridSlot& slot, std::ostream* out) {
    *out << '(' << slot.from.col << ", " << slot.from.row << ")-(" << slot.to.col << ", " << slot.to.row
         << ") of " << slot.grid.cols << 'x' << slot.grid.rows;
}

} // namespace kestrun
