#include "core/geometry/LinkedResize.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrun::LinkedResize {
namespace {

/// A frame's two edges on one axis.
struct Interval {
    double min;
    double max;
    bool operator==(const Interval&) const = default;
};

struct Edges {
    Interval x;
    Interval y;
    bool operator==(const Edges&) const = default;

    static Edges of(const Rect& rect) { return {{rect.minX(), rect.maxX()}, {rect.minY(), rect.maxY()}}; }
};

/// One side of a frame, described so that the same rules serve all four.
struct Side {
    Interval Edges::*across;
    Interval Edges::*along;
    double Interval::*edge;
    double Interval::*opposite;
    /// The direction in which this side faces.
    double outwards;

    double position(const Edges& frame) const { return frame.*across.*edge; }
};

// Right, left, bottom, top. The order matters where two sides move the same edge: the later one stands.
constexpr std::array<Side, 4> sides{{
    {&Edges::x, &Edges::y, &Interval::max, &Interval::min, +1},
    {&Edges::x, &Edges::y, &Interval::min, &Interval::max, -1},
    {&Edges::y, &Edges::x, &Interval::max, &Interval::min, +1},
    {&Edges::y, &Edges::x, &Interval::min, &Interval::max, -1},
}};

bool hasMoved(double before, double after) {
    return std::abs(after - before) > 0.5;
}

/// The set as it was before the resize, which alone decides who moves with whom.
struct Neighbourhood {
    std::vector<Edges> frames;
    Edges resized;
    double gap;
    double tolerance;

    bool sharesLine(const Edges& frame, const Side& side) const {
        return std::abs(side.position(frame) - side.position(resized)) <= tolerance;
    }

    /// Whether the frame lies just across the side's line, opposite a window on that line.
    bool faces(const Edges& frame, const Side& side) const {
        const double distance = side.outwards * (frame.*side.across.*side.opposite - side.position(resized));
        if (!(distance >= -tolerance && distance <= gap + tolerance)) return false;
        const Interval& own = frame.*side.along;
        return std::ranges::any_of(frames, [&](const Edges& mover) {
            const Interval& other = mover.*side.along;
            return sharesLine(mover, side) && other.max - tolerance > own.min &&
                   own.max - tolerance > other.min;
        });
    }

    Edges following(const Edges& frame, const Edges& target) const {
        Edges moved = frame;
        for (const Side& side : sides) {
            if (!hasMoved(side.position(resized), side.position(target))) continue;
            const auto shift = [&](double Interval::*edge) {
                moved.*side.across.*edge =
                    frame.*side.across.*edge + (side.position(target) - side.position(resized));
            };
            if (sharesLine(frame, side))
                shift(side.edge);
            else if (faces(frame, side))
                shift(side.opposite);
        }
        return moved;
    }
};

/// Gives back room to an interval that was squeezed, or even overrun, from the edge that did not move.
Interval keepingMinimum(Interval moved, Interval before, double minimum) {
    if (moved.max - moved.min >= minimum) return moved;
    if (hasMoved(before.min, moved.min)) return {moved.max - minimum, moved.max};
    return {moved.min, moved.min + minimum};
}

Rect followerFrame(const Edges& moved, const Edges& before, Size minimumSize) {
    const Interval x = keepingMinimum(moved.x, before.x, minimumSize.width);
    const Interval y = keepingMinimum(moved.y, before.y, minimumSize.height);
    return {x.min, y.min, x.max - x.min, y.max - y.min};
}

} // namespace

std::vector<Rect> adjust(const std::vector<Rect>& frames, std::size_t resizedIndex, const Rect& newFrame,
                         double gap, double tolerance, Size minimumSize) {
    if (resizedIndex >= frames.size()) return frames;
    Neighbourhood set{{}, Edges::of(frames[resizedIndex]), gap, tolerance};
    for (const Rect& frame : frames) set.frames.push_back(Edges::of(frame));

    std::vector<Rect> result;
    for (const Rect& frame : frames) {
        const Edges before = Edges::of(frame);
        const Edges moved = set.following(before, Edges::of(newFrame));
        result.push_back((moved == before ? frame : followerFrame(moved, before, minimumSize)).rounded());
    }
    result[resizedIndex] = newFrame;
    return result;
}

} // namespace kestrun::LinkedResize
