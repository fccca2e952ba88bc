/*
 * Smooths a small sample of the surface in the constructor and builds large rectangles from it.
 * `paint` switches the painter to device pixels, copies the corners, draws the straight sides line
 * by line and fills the middle. These parts must not overlap, or translucent colours would be
 * blended twice.
 */
#include "ui/drag/overlay/LargeSurface.h"

#include <QPainter>
#include <QtMath>

namespace kestrun {
namespace {

/// Qt shares the blending of a tall rectangle among threads, however narrow it is, and waking them costs far
/// more than it saves. It leaves low bands alone.
void fillInBands(QPainter& painter, const QRect& rect, const QColor& color) {
    // The intersection cuts the last band to what is left: a height of 150 gives bands of 64, 64
    // and 22.
    constexpr int bandHeight = 64;
    for (int y = rect.top(); y <= rect.bottom(); y += bandHeight)
        painter.fillRect(rect & QRect(rect.left(), y, rect.width(), bandHeight), color);
}

} // namespace

// A corner holds the whole curve and the whole border. A radius of 10 and a border of 2.5 at scale
// 1.5 give a corner of 15, a border of 4 and a sample of 31 by 31.
LargeSurface::LargeSurface(const Surface& look, double scale)
    : look_(look), scale_(scale), corner_(qCeil(std::max(look.radius, look.borderWidth) * scale)),
      border_(qCeil(look.borderWidth * scale)),
      sample_(2 * corner_ + 1, 2 * corner_ + 1, QImage::Format_ARGB32_Premultiplied) {
    sample_.fill(Qt::transparent);
    QPainter painter(&sample_);
    Surface{look.radius * scale, look.fill, look.border, look.borderWidth * scale}.paint(
        painter, QRectF(sample_.rect()));
}

void LargeSurface::paint(QPainter& painter, const Rect& rect) const {
    const QRect box =
        QRectF(rect.x * scale_, rect.y * scale_, rect.width * scale_, rect.height * scale_).toRect();
    // In a smaller box the copied corners would overlap, so the surface is painted directly, still
    // in points.
    if (box.width() < sample_.width() || box.height() < sample_.height()) return look_.paint(painter, rect);

    painter.scale(1 / scale_, 1 / scale_);
    paintCorners(painter, box);
    paintSides(painter, box);
    paintMiddle(painter, box);
    // The caller may go on with the same painter, as it does from zone to zone.
    painter.scale(scale_, scale_);
}

void LargeSurface::paintCorners(QPainter& painter, const QRect& box) const {
    for (const int right : {0, 1}) {
        for (const int bottom : {0, 1}) {
            // With a corner of 15 and a box 100 wide, the right corners go to offset 85 and come
            // from column 16 of the sample, just past its middle pixel.
            const QPoint offset(right * (box.width() - corner_), bottom * (box.height() - corner_));
            const QRect source(right * (corner_ + 1), bottom * (corner_ + 1), corner_, corner_);
            painter.drawImage(box.topLeft() + offset, sample_, source);
        }
    }
}

void LargeSurface::paintSides(QPainter& painter, const QRect& box) const {
    const QRect straight = box - QMargins(corner_, corner_, corner_, corner_);
    for (int depth = 0; depth < border_; ++depth) {
        // The sample's middle column has the colour of each depth of a straight side, including an
        // innermost line that the border covers only in part.
        const QColor color = sample_.pixelColor(corner_, depth);
        for (const int y : {box.top() + depth, box.bottom() - depth})
            painter.fillRect(straight.left(), y, straight.width(), 1, color);
        for (const int x : {box.left() + depth, box.right() - depth})
            fillInBands(painter, {x, straight.top(), 1, straight.height()}, color);
    }
}

void LargeSurface::paintMiddle(QPainter& painter, const QRect& box) const {
    if (look_.fill == Color::clear) return;
    // As a region, the two crossing rectangles count their overlap once. Filled one after the
    // other, they would blend a translucent fill twice there.
    const QRegion cross = QRegion(box - QMargins(border_, corner_, border_, corner_)) +
                          (box - QMargins(corner_, border_, corner_, border_));
    for (const QRect& part : cross) fillInBands(painter, part, sample_.pixelColor(corner_, corner_));
}

} // namespace kestrun
