#pragma once

#include "core/geometry/Rect.h"
#include "ui/kit/look/Color.h"

#include <QRegion>

class QPainter;

namespace kestrun {

/// The look of a rounded rectangle: `Surface{.radius = 6, .fill = Color::primary.opacity(0.06)}`.
struct Surface {
    /// A radius beyond half the shorter side makes a capsule or a circle.
    static constexpr double capsule = 1e6;

    double radius = 0;
    Color fill;
    /// Drawn inside the edge, over the fill.
    Color border;
    double borderWidth = 1;
    bool operator==(const Surface&) const = default;

    /// Leaves the painter's state as it was.
    void paint(QPainter& painter, const QRectF& rect) const;
    void paint(QPainter& painter, const Rect& rect) const;
};

/// The pixels of a rounded rectangle, for shaping a window where no compositor runs.
QRegion roundedRegion(const QRectF& rect, double radius);

} // namespace kestrun
