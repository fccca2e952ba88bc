#pragma once

#include "core/geometry/Rect.h"

#include <vector>

namespace kestrun {

namespace LinkedResize {

/// The frames of a tiled set after the window at `resizedIndex` took `newFrame`.
///
/// An edge on the same line as a moved edge moves with it, and so does one that faces it across the gap.
/// Edges within `tolerance` count as one line. The resized window gets `newFrame` as it is; the windows that
/// follow keep `minimumSize`. An index outside the list changes nothing.
std::vector<Rect> adjust(const std::vector<Rect>& frames, std::size_t resizedIndex, const Rect& newFrame,
                         double gap, double tolerance, Size minimumSize);

} // namespace LinkedResize

} // namespace kestrun
