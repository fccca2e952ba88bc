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
    painter.setOpacity(painter.opacity() * opacity_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An icon that comes in small sizes only is scaled up, where `QIcon::paint` would leave it small.
    painter.drawPixmap(rect(), icon_.pixmap(size(), devicePixelRatio()));
}

} // namespace kestrun
