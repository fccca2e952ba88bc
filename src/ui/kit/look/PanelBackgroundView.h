#pragma once

#include "core/base/Subscription.h"

#include <QWidget>

namespace kestrun {

/// The background that all panels share, as the user's choice of translucency has it, with its hairline.
/// A `Panel` with a corner radius paints it by itself; this is for a sample inside another window.
class PanelBackgroundView : public QWidget {
public:
    explicit PanelBackgroundView(double cornerRadius, QWidget* parent = nullptr);

    /// `canBlend` is false in a window that no compositor blends with what lies behind it.
    static void paint(QPainter& painter, const QRectF& rect, double cornerRadius, bool canBlend);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double cornerRadius_;
    Subscription appearanceChanges_;
};

} // namespace kestrun
