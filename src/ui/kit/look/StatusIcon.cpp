#include "ui/kit/look/StatusIcon.h"

#include "ui/kit/theme/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrun::StatusIcon {

namespace {

/// The drawings below are made for a square of this side.
constexpr double canvas = 22;
constexpr QColor darkInk(0x26, 0x28, 0x2e);

/// The K of the application's icon: a tall window and two wings.
QPainterPath mark() {
    QPainterPath path;
    path.addRoundedRect(3, 3, 5, 16, 1.2, 1.2);
    for (const double direction : {-1.0, 1.0}) {
        const auto y = [direction](double distance) { return canvas / 2 + direction * distance; };
        path.moveTo(10, y(8));
        path.lineTo(19.5, y(8));
        path.cubicTo(18.5, y(4), 14.5, y(1), 10, y(1));
        path.closeSubpath();
    }
    return path;
}

/// A light shape in a dark outline: one of the two stands out on any panel.
void paintOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill) {
    painter.strokePath(path, QPen(darkInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, fill);
}

void paintBadge(QPainter& painter) {
    QPainterPath disc;
    disc.addEllipse(QPointF(16, 16), 5, 5);
    paintOutlined(painter, disc, QColor(0xff, 0xb0, 0x2e));
    painter.fillRect(QRectF(15, 12.5, 2, 4.5), darkInk);
    painter.fillRect(QRectF(15, 18, 2, 1.75), darkInk);
}

QIcon make(bool hasBadge) {
    return drawnIcon([hasBadge](QPainter& painter, const QRectF& square, QIcon::Mode) {
        painter.translate(square.topLeft());
        painter.scale(square.width() / canvas, square.height() / canvas);
        paintOutlined(painter, mark(), Qt::white);
        if (hasBadge) paintBadge(painter);
    });
}

} // namespace

QIcon normal() {
    return make(false);
}

QIcon warning() {
    return make(true);
}

} // namespace kestrun::StatusIcon
