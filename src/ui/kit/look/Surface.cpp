/*
 * Paints rounded rectangles as a fill with a border on top, and builds the same kind of shape as a
 * pixel region for window masks. Both limit the radius to half the shorter side, which is what
 * lets the huge capsule radius work.
 */
#include "ui/kit/look/Surface.h"

#include "ui/kit/Conversions.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrun {

namespace {

QPainterPath outline(const QRectF& rect, double radius) {
    QPainterPath path;
    // An empty path paints nothing, and as the inner edge of a border it leaves no hole.
    if (rect.isEmpty()) return path;
    const double fitting = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, fitting, fitting);
    return path;
}

} // namespace

void Surface::paint(QPainter& painter, const QRectF& rect) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path = outline(rect, radius);
    if (fill != Color::clear) painter.fillPath(path, fill.resolved());
    if (border != Color::clear) {
        const QMarginsF inset(borderWidth, borderWidth, borderWidth, borderWidth);
        // Under the path's default odd-even rule the inner outline cuts a hole, leaving a ring.
        // Radius 6 with a border of 1 gives an inner radius of 5, so the curves stay parallel. The
        // fill has to be painted before this changes the path.
        path.addPath(outline(rect - inset, radius - borderWidth));
        painter.fillPath(path, border.resolved());
    }
    painter.restore();
}

void Surface::paint(QPainter& painter, const Rect& rect) const {
    paint(painter, toQt(rect.normalized()));
}

QRegion roundedRegion(const QRectF& rect, double radius) {
    const QRect box = rect.toRect();
    const double fitting = std::min({radius, box.width() / 2.0, box.height() / 2.0});
    const int rows = static_cast<int>(fitting);
    QRegion region(box.adjusted(0, rows, 0, -rows));
    // Row by row, which keeps the four corners alike; a polygon's pixels lean to one side.
    for (int row = 0; row < rows; ++row) {
        // The height of the row's middle above the arc's centre. For radius 4, row 0 has a rise of
        // 3.5 and is inset by 2 pixels; row 3 has 0.5 and is inset by 0.
        const double rise = fitting - row - 0.5;
        const int inset = qRound(fitting - std::sqrt(fitting * fitting - rise * rise));
        for (const int y : {box.top() + row, box.bottom() - row})
            region += QRect(box.left() + inset, y, box.width() - 2 * inset, 1);
    }
    return region;
}

} // namespace kestrun
