/*
 * Stateless arithmetic that moves, shrinks and compares frames and picks the screen a frame
 * belongs to. Mirrored frames are read through their minimum edges and absolute sizes. Shrinking
 * goes through one helper, whose result is then placed by relative position, around the middle, or
 * by pushing it back inside. Only mapping and centring round their results.
 */
#include "core/geometry/ScreenGeometry.h"

#include <algorithm>
#include <cmath>

namespace kestrun::ScreenGeometry {
namespace {

Size fitted(Size size, const Rect& area) {
    return {std::min(std::abs(size.width), area.size().width),
            std::min(std::abs(size.height), area.size().height)};
}

/// How far along its free space a window sits, from 0 to 1; one without any counts as centred.
double relativePosition(double offset, double freeSpace) {
    return freeSpace > 0 ? std::clamp(offset / freeSpace, 0.0, 1.0) : 0.5;
}

double distance(Point point, const Rect& rect) {
    return std::hypot(std::max({rect.minX() - point.x, 0.0, point.x - rect.maxX()}),
                      std::max({rect.minY() - point.y, 0.0, point.y - rect.maxY()}));
}

} // namespace

// Its own inverse: with a height of 1000, a frame at y 100 and 200 high goes to 700, and from
// there back to 100.
Rect flip(const Rect& rect, double primaryHeight) {
    return Rect::from({rect.minX(), primaryHeight - rect.maxY()}, rect.size());
}

Rect map(const Rect& rect, const Rect& from, const Rect& to) {
    // The fraction is of the free space, not of the width: 200 wide at 400 in a 1000-wide area
    // gives 400 / 800 = 0.5, so a 500-wide target puts it 150 from its left edge.
    const double fx = relativePosition(rect.minX() - from.minX(), from.size().width - rect.size().width);
    const double fy = relativePosition(rect.minY() - from.minY(), from.size().height - rect.size().height);
    const Size size = fitted(rect.size(), to);
    const Point origin{to.minX() + fx * (to.size().width - size.width),
                       to.minY() + fy * (to.size().height - size.height)};
    return Rect::from(origin, size).rounded();
}

Rect keptInside(const Rect& frame, const Rect& area) {
    const auto start = [](double start, double length, double low, double high) {
        // The lower bound is applied last, so it wins when the frame is longer than the area.
        return std::max(low, std::min(start, high - length));
    };
    const Size size = frame.size();
    return Rect::from({start(frame.minX(), size.width, area.minX(), area.maxX()),
                       start(frame.minY(), size.height, area.minY(), area.maxY())},
                      size);
}

Rect centered(Size size, const Rect& area) {
    const Size kept = fitted(size, area);
    return Rect::from({area.midX() - kept.width / 2, area.midY() - kept.height / 2}, kept).rounded();
}

Rect fittedInside(const Rect& rect, const Rect& area) {
    // An area from 0.4 to 100.6 becomes 1 to 100; fractions in the frame's own origin survive if
    // it already fits.
    const Point near{std::ceil(area.minX()), std::ceil(area.minY())};
    const Rect whole = Rect::from(near, {std::max(std::floor(area.maxX()) - near.x, 0.0),
                                         std::max(std::floor(area.maxY()) - near.y, 0.0)});
    return keptInside(Rect::from(rect.origin(), fitted(rect.size(), whole)), whole);
}

double fittingScale(Size size, const Rect& area, double margin) {
    const auto along = [margin](double length, double room) {
        // A length of zero sets no limit, which also avoids dividing by it.
        return length > 0 ? std::max(room - 2 * margin, 0.0) / length : 1.0;
    };
    return std::min({1.0, along(size.width, area.width), along(size.height, area.height)});
}

std::optional<std::size_t> bestScreenIndex(const Rect& rect, const std::vector<Rect>& screens) {
    if (screens.empty()) return std::nullopt;
    const auto overlap = [&rect](const Rect& screen) {
        const Rect shared = screen.intersection(rect);
        return shared.width * shared.height;
    };
    const auto distanceToCenter = [&rect](const Rect& screen) {
        return distance({rect.midX(), rect.midY()}, screen);
    };
    auto best = std::ranges::max_element(screens, {}, overlap);
    // Frames that are apart or only touch share exactly zero, so comparing with 0 is reliable; a
    // frame without area also gets here.
    if (overlap(*best) == 0) best = std::ranges::min_element(screens, {}, distanceToCenter);
    return static_cast<std::size_t>(best - screens.begin());
}

bool isClose(const Rect& a, const Rect& b, double tolerance) {
    const auto near = [tolerance](double p, double q) { return std::abs(p - q) <= tolerance; };
    return near(a.minX(), b.minX()) && near(a.minY(), b.minY()) && near(a.size().width, b.size().width) &&
           near(a.size().height, b.size().height);
}

} // namespace kestrun::ScreenGeometry
