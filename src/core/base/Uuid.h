#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// The identity of a saved record.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};
    auto operator<=>(const Uuid&) const = default;

    static Uuid random();

    /// Reads the 36-character form, in either letter case.
    static std::optional<Uuid> parse(std::string_view text);

    /// The 36-character form, in upper case.
    std::string string() const;
};

} // namespace kestrun
