/*
 * Learns how small each application's windows will go by comparing the size asked for with the
 * size obtained. The constructor loads the saved pairs, learn and lower derive a new size from the
 * known one, and store updates the map and the preferences together.
 */
#include "engine/arranger/MinimumSizeCache.h"

#include "platform/Preferences.h"

namespace kestrun {

namespace {

constexpr const char* preferenceKey = "minimumSizes";

/// A difference up to this is rounding, and says nothing about a limit.
constexpr double tolerance = 2;

// With 300 asked and 350 obtained, a known 0 becomes 350, while a known 400 stays.
double raised(double known, double requested, double actual) {
    return actual > requested + tolerance && actual > known ? actual : known;
}

Size lowered(Size known, Size seen) {
    return {seen.width + tolerance < known.width ? seen.width : known.width,
            seen.height + tolerance < known.height ? seen.height : known.height};
}

} // namespace

MinimumSizeCache::MinimumSizeCache(Preferences& preferences) : preferences_(preferences) {
    for (const auto& [bundleID, numbers] :
         preferences.get<NumberLists>(preferenceKey).value_or(NumberLists{}))
        if (numbers.size() == 2) sizes_[bundleID] = {numbers[0], numbers[1]};
}

void MinimumSizeCache::learn(const std::optional<std::string>& bundleID, Size requested, Size actual) {
    if (!bundleID) return;
    const Size before = known(*bundleID);
    const Size grown{raised(before.width, requested.width, actual.width),
                     raised(before.height, requested.height, actual.height)};
    // Lowering has to follow: with 400 known, 300 asked and 350 obtained, raised keeps 400 and
    // only this step brings it down to 350.
    store(*bundleID, lowered(grown, actual));
}

void MinimumSizeCache::lower(const std::optional<std::string>& bundleID, Size toAtMost) {
    if (bundleID) store(*bundleID, lowered(known(*bundleID), toAtMost));
}

Size MinimumSizeCache::known(const std::string& bundleID) const {
    const auto found = sizes_.find(bundleID);
    return found == sizes_.end() ? Size{} : found->second;
}

void MinimumSizeCache::store(const std::string& bundleID, Size size) {
    // An unchanged size causes no write to the preferences.
    if (size == known(bundleID)) return;
    sizes_[bundleID] = size;

    NumberLists stored;
    for (const auto& [id, each] : sizes_) stored[id] = {each.width, each.height};
    preferences_.set(preferenceKey, stored);
}

} // namespace kestrun
