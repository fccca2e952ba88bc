#include "ui/kit/look/PanelBackgroundView.h"

#include "engine/stores/PanelAppearance.h"
#include "ui/kit/look/Surface.h"
#include "ui/kit/windows/Panel.h"

#include <QPainter>

namespace kestrun {

namespace {

/// Most compositors don't blur, and there what lies behind shows through sharp: text of other windows would
/// mingle with ours. On screenshots, text of 12 to 14 px behind a light or a dark panel could still be made
/// out with 1 % of it showing through, and no longer with half of that, which is therefore the most that
/// shows, however far the slider goes.
constexpr double mostOfSharpBackdrop = 0.005;
/// A blurred backdrop has no text left to read, so more of its colours may come through.
constexpr double mostOfBlurredBackdrop = 0.3;

} // namespace

PanelBackgroundView::PanelBackgroundView(double cornerRadius, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius),
      appearanceChanges_(PanelAppearance::shared().changed.connect([this] { update(); })) {}

double PanelBackgroundView::opacity(Backdrop backdrop) {
    if (backdrop == Backdrop::none) return 1;
    const double most = backdrop == Backdrop::blurred ? mostOfBlurredBackdrop : mostOfSharpBackdrop;
    return 1 - most * (1 - PanelAppearance::shared().tintOpacity());
}

void PanelBackgroundView::paint(QPainter& painter, const QRectF& rect, double cornerRadius,
                                Backdrop backdrop) {
    Surface{cornerRadius, Color::windowBackground.opacity(opacity(backdrop)), Color::primary.opacity(0.2)}
        .paint(painter, rect);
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
