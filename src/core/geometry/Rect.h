#pragma once

#include <algorithm>
#include <cmath>

namespace kestrun {

// All geometry is in points, with the origin at the primary display's top-left corner and y growing
// downwards.

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

/// A negative width or height reads as the mirror image.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;

    static Rect from(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    double minX() const { return std::min(x, x + width); }
    double maxX() const { return std::max(x, x + width); }
    double minY() const { return std::min(y, y + height); }
    double maxY() const { return std::max(y, y + height); }
    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    Point origin() const { return {minX(), minY()}; }
    Point center() const { return {midX(), midY()}; }
    Size size() const { return {std::abs(width), std::abs(height)}; }
    Rect normalized() const { return from(origin(), size()); }
    bool isEmpty() const { return width == 0 || height == 0; }

    /// The top and left edges belong to the rectangle; the bottom and right ones do not.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }

    Rect offsetBy(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    /// Shrinks every side (grows it for a negative distance); a size that runs out stops at the centre.
    Rect insetBy(double distance) const {
        const Size left{std::max(0.0, size().width - 2 * distance),
                        std::max(0.0, size().height - 2 * distance)};
        return {left.width > 0 ? minX() + distance : midX(), left.height > 0 ? minY() + distance : midY(),
                left.width, left.height};
    }

    /// What both rectangles cover; empty when they are apart or only touch.
    Rect intersection(const Rect& other) const {
        const Point corner{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Size size{std::min(maxX(), other.maxX()) - corner.x, std::min(maxY(), other.maxY()) - corner.y};
        return size.width > 0 && size.height > 0 ? from(corner, size) : Rect{};
    }

    /// Each number on its own, halves away from zero.
    Rect rounded() const { return {std::round(x), std::round(y), std::round(width), std::round(height)}; }
};

} // namespace kestrun
