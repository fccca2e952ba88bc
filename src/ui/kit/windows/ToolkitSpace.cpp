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

/// The screen that holds the point, else the primary one.
const QScreen* screenAt(QPointF point, bool isInOurSpace) {
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (QRectF(screen->geometry()).contains(isInOurSpace ? point + offsetOf(*screen) : point))
            return screen;
    return screens.isEmpty() ? nullptr : screens.first();
}

QPointF offsetAt(QPointF point, bool isInOurSpace) {
    const QScreen* screen = screenAt(point, isInOurSpace);
    return screen ? offsetOf(*screen) : QPointF();
}

} // namespace

std::pair<int, int> wholePoints(double start, double length, double origin, double scale) {
    constexpr double slack = 1e-6;
    const bool isWhole = std::abs(length - std::round(length)) < slack;
    int first = isWhole ? qRound(start) : qCeil(start - slack);
    int size = isWhole ? qRound(length) : std::max(qFloor(start + length + slack) - first, 0);
    // Qt turns the start and the length into pixels each on its own. Where both fall on half a pixel, the
    // window ends a pixel past its last point: a window of a whole length then starts a point sooner, and one
    // drawn in ends a point sooner.
    const int endInPixels = qRound((first - origin) * scale) + qRound(size * scale);
    if (size > 0 && endInPixels > qFloor((first + size - origin) * scale + slack)) isWhole ? --first : --size;
    return {first, size};
}

QRect geometry(const Rect& frame) {
    const QRectF ours = toQt(frame);
    const QScreen* screen = screenAt(ours.center(), true);
    const QRectF theirs = screen ? ours.translated(offsetOf(*screen)) : ours;
    const QPointF origin = screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    const double scale = screen ? screen->devicePixelRatio() : 1;
    const auto [left, width] = wholePoints(theirs.left(), theirs.width(), origin.x(), scale);
    const auto [top, height] = wholePoints(theirs.top(), theirs.height(), origin.y(), scale);
    return {left, top, width, height};
}

Rect frame(const QRect& geometry) {
    const QRectF theirs = geometry;
    return fromQt(theirs.translated(-offsetAt(theirs.center(), false)));
}

} // namespace kestrun::ToolkitSpace
