#include "ui/kit/look/PanelBackgroundView.h"

#include "engine/stores/PanelAppearance.h"
#include "ui/kit/look/Surface.h"

#include <QPainter>

namespace kestrun {

namespace {

/// Few compositors blur, so the material under the tint must hide most of what lies behind, or the text of
/// other windows would mingle with ours.
constexpr double materialOpacity = 0.91;

} // namespace

PanelBackgroundView::PanelBackgroundView(double cornerRadius, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius),
      appearanceChanges_(PanelAppearance::shared().changed.connect([this] { update(); })) {}

void PanelBackgroundView::paint(QPainter& painter, const QRectF& rect, double cornerRadius, bool canBlend) {
    const double tint = canBlend ? PanelAppearance::shared().tintOpacity() : 1;
    const double opacity = 1 - (1 - materialOpacity) * (1 - tint);
    Surface{cornerRadius, Color::windowBackground.opacity(opacity), Color::primary.opacity(0.2)}.paint(
        painter, rect);
}

void PanelBackgroundView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), cornerRadius_, true);
}

} // namespace kestrun
