#pragma once

#include "core/shortcuts/Command.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// The keys of the actions that have a button or a rule of their own.
namespace HUDKey {
inline constexpr std::string_view tileSelected = "1";
inline constexpr std::string_view center = "7";
inline constexpr std::string_view nextDisplay = "8";
inline constexpr std::string_view undo = "9";
inline constexpr std::string_view tileList = "0";
inline constexpr std::string_view tileApps = "G";
inline constexpr std::string_view tileRange = "R";
} // namespace HUDKey

/// Something that the layout panel does on a key or a button. Titles are in the language now in use.
struct HUDAction {
    /// A letter or a digit; the widths have two characters, which nobody can type.
    std::string key;
    std::string title;
    Command command;
    /// A preset's place in its cycle. The panel never cycles: the same key gives the same size.
    std::int64_t step = 0;
    /// Acts on the selected rows' applications, on every display, instead of on the rows.
    bool isGlobal = false;

    static std::vector<HUDAction> all();
    /// The thirds and two thirds, from left to right.
    static std::vector<HUDAction> widths();
    static std::vector<HUDAction> globals();

    static std::optional<HUDAction> withKey(std::string_view key);
    /// The same for what the user typed: in either case, or a key of earlier versions.
    static std::optional<HUDAction> typed(std::string_view key);

    std::optional<PresetCommand> preset() const;
};

} // namespace kestrun
