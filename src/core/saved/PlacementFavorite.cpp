/*
 * Compares favorites by hand, since a defaulted operator would tell a composed é from a decomposed
 * one.
 */
#include "core/saved/PlacementFavorite.h"

#include "core/text/Unicode.h"

namespace kestrun {

bool PlacementFavorite::operator==(const PlacementFavorite& other) const {
    return id == other.id && placement == other.placement && Unicode::equal(name, other.name);
}

} // namespace kestrun
