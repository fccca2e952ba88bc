#pragma once

class QPainter;

namespace kestrun {

/// The soft shadow under the drag palette, whose top-left corner is at the painter's origin.
void paintPaletteShadow(QPainter& painter);

} // namespace kestrun
