#include "ui/kit/look/PanelBackgroundView.h"

#include "engine/stores/PanelAppearance.h"
#include "ui/kit/look/Surface.h"
#include "ui/kit/windows/Panel.h"

#include <QPainter>

namespace kestrun {

namespace {

/// Most compositors don't blur, and there the material under the tint must hide nearly all of what lies
/// behind, or the text of other windows would mingle with ours.
constexpr double sharpMaterialOpacity = 0.91;
/// A blurred backdrop has no text left to read, so its material may let more of the colours through.
constexpr double blurredMaterialOpacity = 0.7;

} // namespace

PanelBackgroundView::PanelBackgroundView(double cornerRadius, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius),
      appearanceChanges_(PanelAppearance::shared().changed.connect([this] { update(); })) {}

void PanelBackgroundView::paint(QPainter& painter, const QRectF& rect, double cornerRadius,
                                Backdrop backdrop) {
    const double tint = backdrop == Backdrop::none ? 1 : PanelAppearance::shared().tintOpacity();
    const double material = backdrop == Backdrop::blurred ? blurredMaterialOpacity : sharpMaterialOpacity;
    const double opacity = 1 - (1 - material) * (1 - tint);
    Surface{cornerRadius, Color::windowBackground.opacity(opacity), Color::primary.opacity(0.2)}.paint(
        painter, rect);
}

Backdrop PanelBackgroundView::backdrop(const QWidget& widget) {
    const auto* panel = dynamic_cast<const Panel*>(widget.window());
    return panel ? panel->backdrop() : Backdrop::sharp;
}

bool PanelBackgroundView::showsBlur(const QWidget& widget) {
    return backdrop(widget) == Backdrop::blurred && !PanelAppearance::shared().isOpaque();
}

void PanelBackgroundView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), cornerRadius_, backdrop(*this));
}

} // namespace kestrun
