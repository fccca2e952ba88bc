#pragma once

#include "core/base/Subscription.h"

#include <QWidget>

namespace kestrun {

/// What the desktop shows through a window's translucent pixels.
enum class Backdrop {
    /// Black, as no compositor blends them.
    none,
    /// What lies behind, sharp.
    sharp,
    /// What lies behind, blurred: the material under a panel's tint.
    blurred,
};

/// The background that all panels share, as the user's choice of translucency has it, with its hairline.
/// A `Panel` with a corner radius paints it by itself; this is for a sample inside another window, which
/// shows what that window's own background shows.
class PanelBackgroundView : public QWidget {
public:
    explicit PanelBackgroundView(double cornerRadius, QWidget* parent = nullptr);

    /// How much of what lies behind the background hides, from the user's choice: the one measure of it
    /// that every panel and the preview paint with. Where the backdrop is sharp, it never lets enough through
    /// for text behind to be read.
    static double opacity(Backdrop backdrop);
    static void paint(QPainter& painter, const QRectF& rect, double cornerRadius, Backdrop backdrop);

    /// What lies behind the panel that holds `widget`.
    static Backdrop backdrop(const QWidget& widget);
    /// Whether that panel shows a blur under its tint: the desktop blurs, and panels aren't opaque.
    static bool showsBlur(const QWidget& widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double cornerRadius_;
    Subscription appearanceChanges_;
};

} // namespace kestrun
