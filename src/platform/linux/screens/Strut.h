#pragma once

#include "core/geometry/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kestrun {

/// A strip that a dock reserves, measured in pixels from one edge of the whole root window.
struct Strut {
    enum class Edge { left, right, top, bottom };

    Edge edge = Edge::left;
    double depth = 0;
    /// Where the strip begins and ends along its edge.
    double start = 0;
    double end = 0;

    /// From the items of _NET_WM_STRUT_PARTIAL, or the four of _NET_WM_STRUT.
    static std::vector<Strut> parse(std::span<const std::uint32_t> items);

    /// What is left of a monitor's `area`. A strip that reaches across it serves a dock on another monitor.
    Rect remainder(const Rect& area, Size root) const;
};

} // namespace kestrun
