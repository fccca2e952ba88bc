/*
 * Asks the caller's reader about each feature in turn and collects those that are on.
 */
#include "core/settings/SystemTilingFeature.h"

namespace kestrun::SystemTilingFeatures {

std::vector<SystemTilingFeature> enabled(const Reader& reading) {
    std::vector<SystemTilingFeature> features;
    for (const auto feature : allCases<SystemTilingFeature>())
        if (reading(feature).value_or(true)) features.push_back(feature);
    return features;
}

} // namespace kestrun::SystemTilingFeatures
