#pragma once

#include "core/geometry/Rect.h"

#include <QRect>

/// Between Kestrun's coordinates and Qt's. Qt counts from the corner of the whole desktop, and with a scale
/// factor it shrinks each screen towards its own corner, which leaves gaps between screens.
namespace kestrun::ToolkitSpace {

/// In whole points. A frame of a whole size keeps it; one whose edges fall between points lies within them.
QRect geometry(const Rect& frame);
Rect frame(const QRect& geometry);

} // namespace kestrun::ToolkitSpace
