#pragma once

#include <array>
#include <string>

namespace kestrun {

/// Every character that the program shows as a space in a name from outside, each as UTF-8.
inline const std::array<std::string, 12> directionControls{
    "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
    "\u2067", "\u2068", "\u2069", "\u061C", "\u200E", "\u200F",
};

} // namespace kestrun
