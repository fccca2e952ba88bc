#pragma once

#include "core/geometry/Rect.h"

namespace kestrun {

/// A rectangle from the protocol's whole numbers.
inline Rect pixelRect(double x, double y, double width, double height) {
    return {x, y, width, height};
}

/// Converts between Kestrun's points and the root window's pixels.
struct CoordinateSpace {
    /// The primary monitor's corner, in pixels.
    Point origin;
    double pixelsPerPoint = 1;

    Point toPoints(Point pixel) const {
        return {(pixel.x - origin.x) / pixelsPerPoint, (pixel.y - origin.y) / pixelsPerPoint};
    }

    Rect toPoints(const Rect& pixels) const {
        return Rect::from(toPoints(pixels.origin()),
                          {pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint});
    }

    /// The nearest pixel that the protocol's 16 bits can name.
    Point toPixels(Point point) const {
        const auto nearest = [](double value) { return std::clamp(std::round(value), -32767.0, 32767.0); };
        return {nearest(point.x * pixelsPerPoint + origin.x), nearest(point.y * pixelsPerPoint + origin.y)};
    }

    /// Rounds the edges, not the size, so that neighbours still meet at any scale.
    Rect toPixels(const Rect& points) const {
        const Point near = toPixels(points.origin());
        const Point far = toPixels(Point{points.maxX(), points.maxY()});
        return Rect::from(near, {far.x - near.x, far.y - near.y});
    }
};

} // namespace kestrun
