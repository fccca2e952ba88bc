/*
 * Paints an icon into a fixed square, with its own opacity on top of the dimming for a disabled
 * widget.
 */
#include "ui/kit/labels/IconView.h"

#include "ui/kit/theme/ControlLook.h"

#include <QPainter>

namespace kestrun {

IconView::IconView(QIcon icon, int size, double opacity) : icon_(std::move(icon)), opacity_(opacity) {
    setFixedSize(size, size);
}

void IconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    // Multiplied rather than set, so an opacity that the painter already has isn't lost.
    painter.setOpacity(painter.opacity() * opacity_);
    icon_.paint(&painter, rect());
}

} // namespace kestrun
