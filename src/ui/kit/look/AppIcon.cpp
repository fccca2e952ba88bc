/*
 * Makes the icon from an embedded SVG, which is rendered afresh for the square that drawnIcon
 * hands to the callback.
 */
#include "ui/kit/look/AppIcon.h"

#include "ui/kit/theme/DrawnIcon.h"

#include <QSvgRenderer>

namespace kestrun {

QIcon appIcon() {
    static constexpr const char* svg =
#include "AppIcon.inc"
        ;
    return drawnIcon([](QPainter& painter, const QRectF& square, QIcon::Mode) {
        QSvgRenderer(QByteArray(svg)).render(&painter, square);
    });
}

} // namespace kestrun
