/*
 * Builds the JSON forms of grid values out of smaller ones: a slot is read through its size and
 * two cells, and those through integers. Every failure leaves as an `Error`, and `required` adds
 * the key on the way out, so a column count of 6.5 inside a slot is reported at `grid`, then
 * `cols`.
 */
#include "core/json/ModelForms.h"

namespace kestrun::Json {

Uuid Form<Uuid>::read(const Value& value) {
    const auto id = Uuid::parse(Json::read<std::string>(value));
    if (!id) throw Error("expected a UUID", "UUID のはずです");
    return *id;
}

Value Form<Uuid>::write(const Uuid& id) {
    return id.string();
}

GridSize Form<GridSize>::read(const Value& value) {
    GridSize size;
    size.cols = required<std::int64_t>(value, "cols");
    size.rows = required<std::int64_t>(value, "rows");
    return size;
}

Value Form<GridSize>::write(const GridSize& size) {
    return {{"cols", size.cols}, {"rows", size.rows}};
}

GridCell Form<GridCell>::read(const Value& value) {
    return {required<std::int64_t>(value, "col"), required<std::int64_t>(value, "row")};
}

Value Form<GridCell>::write(const GridCell& cell) {
    return {{"col", cell.col}, {"row", cell.row}};
}

GridSlot Form<GridSlot>::read(const Value& value) {
    // Braces evaluate left to right, so of several wrong members the first in this order is
    // reported.
    return {required<GridSize>(value, "grid"), required<GridCell>(value, "from"),
            required<GridCell>(value, "to")};
}

Value Form<GridSlot>::write(const GridSlot& slot) {
    return {{"grid", Json::write(slot.grid)}, {"from", Json::write(slot.from)}, {"to", Json::write(slot.to)}};
}

} // namespace kestrun::Json
