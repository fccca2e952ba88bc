#pragma once

// The forms of the values that several files and the request line share. Private to `core`, like Json.h.

#include "core/base/Uuid.h"
#include "core/geometry/GridSlot.h"
#include "core/json/Json.h"

namespace kestrun::Json {

template <>
struct Form<Uuid> {
    static Uuid read(const Value& value);
    static Value write(const Uuid& id);
};

/// Counts and cells are taken as stored: neither raised, clamped nor reordered.
template <>
struct Form<GridSize> {
    static GridSize read(const Value& value);
    static Value write(const GridSize& size);
};

template <>
struct Form<GridCell> {
    static GridCell read(const Value& value);
    static Value write(const GridCell& cell);
};

template <>
struct Form<GridSlot> {
    static GridSlot read(const Value& value);
    static Value write(const GridSlot& slot);
};

} // namespace kestrun::Json
