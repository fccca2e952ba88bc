#include "ui/kit/windows/ToolkitSpace.h"

#include "ui/kit/Conversions.h"

#include <QGuiApplication>
#include <QScreen>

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

} // namespace

QRect geometry(const Rect& frame) {
    const QRectF ours = toQt(frame);
    return {(ours.topLeft() + offsetAt(ours.center(), true)).toPoint(), ours.size().toSize()};
}

Rect frame(const QRect& geometry) {
    const QRectF theirs = geometry;
    return fromQt(theirs.translated(-offsetAt(theirs.center(), false)));
}

} // namespace kestrun::ToolkitSpace
