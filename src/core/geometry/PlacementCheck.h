#pragma once

#include "core/geometry/Rect.h"

#include <optional>

namespace kestrun {

namespace PlacementCheck {

/// Why a window did not take the frame it was given.
enum class Misfit {
    minimumSize, ///< It stayed larger than asked.
    maximumSize, ///< It stayed smaller than asked.
    notMoved,    ///< It is not where it was sent.
};

inline constexpr double positionTolerance = 4;
/// Generous, because terminals and some editors resize in whole characters.
inline constexpr double sizeTolerance = 24;

std::optional<Misfit> misfit(const Rect& target, const Rect& actual);

} // namespace PlacementCheck

} // namespace kestrun
