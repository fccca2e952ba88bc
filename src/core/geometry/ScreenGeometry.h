#pragma once

#include "core/geometry/Rect.h"

#include <optional>
#include <vector>

namespace kestrun {

namespace ScreenGeometry {

/// Converts, in either direction, between a bottom-left and a top-left origin.
Rect flip(const Rect& rect, double primaryHeight);

/// Moves a frame to another area, keeping its relative place and shrinking it where it does not fit.
Rect map(const Rect& rect, const Rect& from, const Rect& to);

/// `frame` moved back into `area` by as much as it sticks out, keeping its size; one larger than the area
/// keeps its top or left edge on the area's.
Rect keptInside(const Rect& frame, const Rect& area);

/// A frame of `size` in the middle of `area`, shrunk where it does not fit, in whole points.
Rect centered(Size size, const Rect& area);

/// `rect` moved as little as it takes to lie within `area`, after shrinking it where it is larger. The
/// edges of `area` are first drawn in to whole points, so that a window placed there in pixels stays inside.
Rect fittedInside(const Rect& rect, const Rect& area);

/// How much a picture of `size` must shrink, at most, to fit in `area` with `margin` around it: 1 where it
/// fits as it is.
double fittingScale(Size size, const Rect& area, double margin);

/// The screen that shows most of `rect`, else the one nearest to its centre; the first wins a tie.
std::optional<std::size_t> bestScreenIndex(const Rect& rect, const std::vector<Rect>& screens);

/// Whether the origins and the sizes differ by at most `tolerance` on each axis.
bool isClose(const Rect& a, const Rect& b, double tolerance);

} // namespace ScreenGeometry

} // namespace kestrun
