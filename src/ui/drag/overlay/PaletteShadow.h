#pragma once

#include "core/geometry/Rect.h"

class QPainter;

namespace kestrun {

/// The soft shadow under a palette's card of this size, whose top-left corner is at the painter's origin.
/// Only a window that can blend may draw it.
void paintPaletteShadow(QPainter& painter, Size card);

/// Where that shadow can be seen, for a card at `card`.
Rect paletteShadowFrame(const Rect& card);

} // namespace kestrun
