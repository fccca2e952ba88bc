#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kestrun {

/// The decimal number that the whole text spells, with an optional sign, in any locale. None when it
/// does not fit a `Number`.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

} // namespace kestrun
