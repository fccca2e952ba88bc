#include "ui/kit/windows/ToolkitSpace.h"

#include "ui/kit/Conversions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrun::ToolkitSpace {

namespace {

/// What turns a point on this screen from our space into Qt's.
QPointF offsetOf(const QScreen& screen) {
    const QPointF corner = screen.geometry().topLeft();
    return corner -
           (corner - QGuiApplication::primaryScreen()->geometry().topLeft()) / screen.devicePixelRatio();
}

/// The offset of the screen that holds the point, else of the primary one.
QPointF offsetAt(QPointF point, bool isInOurSpace) {
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QPointF offset = offsetOf(*screen);
        if (QRectF(screen->geometry()).contains(isInOurSpace ? point + offset : point)) return offset;
    }
    return screens.isEmpty() ? QPointF() : offsetOf(*screens.first());
}

/// The start and length in whole points of a span along one axis. A whole length is kept. A span that
/// ends between points, as a visible frame of 736 pixels at 1.5 pixels a point does at 490.67, is drawn in
/// to the points within it: rounded, its window would reach a pixel beyond it, over the dock.
std::pair<int, int> wholePoints(double start, double length) {
    constexpr double slack = 1e-6;
    if (std::abs(length - std::round(length)) < slack) return {qRound(start), qRound(length)};
    const int first = qCeil(start - slack);
    return {first, std::max(qFloor(start + length + slack) - first, 0)};
}

} // namespace

QRect geometry(const Rect& frame) {
    const QRectF ours = toQt(frame);
    const QRectF theirs = ours.translated(offsetAt(ours.center(), true));
    const auto [left, width] = wholePoints(theirs.left(), theirs.width());
    const auto [top, height] = wholePoints(theirs.top(), theirs.height());
    return {left, top, width, height};
}

Rect frame(const QRect& geometry) {
    const QRectF theirs = geometry;
    return fromQt(theirs.translated(-offsetAt(theirs.center(), false)));
}

} // namespace kestrun::ToolkitSpace
