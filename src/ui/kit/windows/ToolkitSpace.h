#pragma once

#include "core/geometry/Rect.h"

#include <QRect>

#include <utility>

/// Between Kestrun's coordinates and Qt's. Qt counts from the corner of the whole desktop, and with a scale
/// factor it shrinks each screen towards its own corner, which leaves gaps between screens.
namespace kestrun::ToolkitSpace {

/// In whole points. A frame of a whole size keeps it; one whose edges fall between points lies within them.
QRect geometry(const Rect& frame);
Rect frame(const QRect& geometry);

/// The start and length in whole points of a span along one axis, on a screen that begins at `origin` and
/// has `scale` pixels a point, such that its pixels lie within the span's. A whole length is kept. A span
/// that ends between points, as a visible frame of 736 pixels at 1.5 pixels a point does at 490.67, is drawn
/// in to the points within it: rounded, its window would reach a pixel beyond it, over the dock.
std::pair<int, int> wholePoints(double start, double length, double origin, double scale);

} // namespace kestrun::ToolkitSpace
