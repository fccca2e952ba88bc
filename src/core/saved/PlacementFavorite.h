#pragma once

#include "core/base/Uuid.h"
#include "core/geometry/GridSlot.h"
#include "core/layout/PresetCommand.h"
#include "core/layout/TileArrangement.h"

#include <string>
#include <variant>

namespace kestrun {

/// A placement that the user saved under a name.
struct PlacementFavorite {
    /// A preset held at one step of its cycle.
    struct Preset {
        PresetCommand preset;
        std::int64_t step;
        bool operator==(const Preset&) const = default;
    };

    /// Each kind converts implicitly.
    struct Placement {
        std::variant<GridSlot, Preset, TileArrangement> value;
        bool operator==(const Placement&) const = default;

        Placement(const GridSlot& slot) : value(slot) {}
        Placement(const Preset& preset) : value(preset) {}
        Placement(TileArrangement arrangement) : value(arrangement) {}

        /// Whether it places one window rather than all of an application's.
        bool isSingle() const { return !std::holds_alternative<TileArrangement>(value); }
    };

    Uuid id;
    std::string name;
    Placement placement;

    /// Names compare by canonical equivalence.
    bool operator==(const PlacementFavorite& other) const;
};

} // namespace kestrun
