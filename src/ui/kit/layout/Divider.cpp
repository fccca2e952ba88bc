/*
 * Fixes its thickness at 1, leaves its length to the surrounding layout, and fills itself with the
 * separator colour.
 */
#include "ui/kit/layout/Divider.h"

#include "ui/kit/look/Color.h"

#include <QPainter>

namespace kestrun {

Divider::Divider(Qt::Orientation orientation) {
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void Divider::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Color::separator.resolved());
}

} // namespace kestrun
