#include "ui/drag/overlay/GridOverlay.h"

namespace kestrun {

void GridOverlay::show(const Screen& screen, const OverlayContent& content) {
    if (!view_) view_ = makePanel<GridOverlayView>(ui_);
    const Rect& area = screen.visibleFrame;
    const bool needsFitting = screen_ != screen;
    if (needsFitting) {
        // A window that is moved while shown would flash its old picture on the new screen.
        view_->hide();
        view_->setFrame(area);
        screen_ = screen;
    }
    view_->setContent(content.offsetBy(-area.minX(), -area.minY()));
    if (needsFitting) view_->present();
}

void GridOverlay::hide() {
    if (view_) view_->hide();
    screen_.reset();
}

} // namespace kestrun
