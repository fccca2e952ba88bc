#pragma once

#include "core/geometry/GridSlot.h"

#include <optional>
#include <variant>

namespace kestrun {

/// Where a dropped window goes: into a slot, or to the centre at its own size.
struct DragPlacement {
    struct Center {
        bool operator==(const Center&) const = default;
    };

    std::variant<GridSlot, Center> value;
    bool operator==(const DragPlacement&) const = default;

    /// The window's frame in `area`. A centred window of unknown size gets 60 % by 70 % of the area.
    Rect rect(const Rect& area, double gap, std::optional<Size> currentWindowSize) const;
};

} // namespace kestrun
