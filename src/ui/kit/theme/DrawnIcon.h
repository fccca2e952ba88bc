#pragma once

#include <QIcon>

#include <functional>

namespace kestrun {

/// An icon that `draw` paints into a square each time, so it is sharp at any scale and follows the palette.
QIcon drawnIcon(std::function<void(QPainter& painter, const QRectF& square, QIcon::Mode mode)> draw);

} // namespace kestrun
