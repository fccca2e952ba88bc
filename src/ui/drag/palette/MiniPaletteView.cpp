/*
 * Paints the palette at its own size under a scaled painter and reports the mouse in desktop
 * coordinates. The setters store the side list, content and scale and ask for a repaint; until
 * content is set, nothing is drawn.
 */
#include "ui/drag/palette/MiniPaletteView.h"

#include "platform/Screens.h"
#include "ui/drag/palette/PaletteCard.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/look/Surface.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrun {

MiniPaletteView::MiniPaletteView(const UIContext& ui)
    : Panel(ui, {.role = "mini-palette", .level = PanelLevel::popUp}) {
    setMouseTracking(true);
}

void MiniPaletteView::setSideList(SideList list) {
    sideList_ = std::move(list);
    update();
}

void MiniPaletteView::setContent(Content content) {
    if (content_ == content) return;
    content_ = std::move(content);
    update();
}

void MiniPaletteView::setScale(double scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    // The corner radius depends on the scale, so both shapes must be rebuilt even if the window
    // keeps its size. The handler ignores its argument, so null will do.
    resizeEvent(nullptr);
    update();
}

void MiniPaletteView::paintEvent(QPaintEvent*) {
    if (!content_) return;
    QPainter painter(this);
    painter.scale(scale_, scale_);
    // The window's size is divided back into palette units: at scale 0.5, a width of 400 counts as
    // 800, and what exceeds the layout's width is extra.
    const Size cardExtra{width() / scale_ - DragPaletteLayout::size.width,
                         height() / scale_ - DragPaletteLayout::size.height};
    PaletteCard{content_->session, true, cardExtra, content_->placementSize, backdrop()}.paint(painter);
    sideList_.paint(painter, content_->hoveredSide);
}

void MiniPaletteView::resizeEvent(QResizeEvent*) {
    const QRegion card = roundedRegion(rect(), PaletteCard::cornerRadius * scale_);
    setOpaqueShape(card);
    setBlurShape(card);
}

void MiniPaletteView::mouseMoveEvent(QMouseEvent* event) {
    pointerMoved.emit(pointer(*event));
}

void MiniPaletteView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed.emit(pointer(*event), *event);
}

void MiniPaletteView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) released.emit(pointer(*event));
}

void MiniPaletteView::leaveEvent(QEvent*) {
    // A leave event has no position to pass on.
    pointerMoved.emit(ui().screens.mouseLocation());
}

Point MiniPaletteView::pointer(const QMouseEvent& event) const {
    return fromQt(toQt(frame().origin()) + event.position());
}

} // namespace kestrun
