#pragma once

#include "ui/kit/look/Surface.h"

#include <QImage>

namespace kestrun {

/// Paints a `Surface` as large as a screen at the cost of a plain fill. Smoothing a path of that size takes
/// many times longer, so only a small sample is smoothed: its corners are copied, and the rest is rectangles.
class LargeSurface {
public:
    /// `scale` is the number of device pixels in a point.
    LargeSurface(const Surface& look, double scale);

    void paint(QPainter& painter, const Rect& rect) const;

private:
    void paintCorners(QPainter& painter, const QRect& box) const;
    void paintSides(QPainter& painter, const QRect& box) const;
    void paintMiddle(QPainter& painter, const QRect& box) const;

    Surface look_;
    double scale_;
    // In device pixels, as is everything that the private functions are given.
    int corner_;
    int border_;
    /// Four corners with one pixel between them.
    QImage sample_;
};

} // namespace kestrun
