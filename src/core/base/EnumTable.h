#pragma once

#include "core/text/Localization.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// One case of an enumeration: its stored string and its titles.
template <typename Enum>
struct EnumRow {
    Enum value;
    std::string_view raw;
    std::string_view ja = {};
    std::string_view en = {};
};

/// An enumeration joins in by declaring, beside itself, `constexpr auto enumTable(Enum)`: a `std::array` of
/// its rows in the order of its cases.
template <typename Enum>
concept TabledEnum = requires(Enum value) {
    enumTable(value);
};

template <TabledEnum Enum>
constexpr auto allCases() {
    constexpr auto rows = enumTable(Enum{});
    std::array<Enum, rows.size()> cases{};
    for (std::size_t i = 0; i < rows.size(); ++i) cases[i] = rows[i].value;
    return cases;
}

template <TabledEnum Enum>
constexpr std::string_view rawValue(Enum value) {
    return enumTable(value)[static_cast<std::size_t>(value)].raw;
}

template <TabledEnum Enum>
constexpr std::optional<Enum> fromRawValue(std::string_view raw) {
    for (const auto& row : enumTable(Enum{}))
        if (row.raw == raw) return row.value;
    return std::nullopt;
}

/// The case's title in the current language.
template <TabledEnum Enum>
std::string titleOf(Enum value) {
    const auto row = enumTable(value)[static_cast<std::size_t>(value)];
    return L(row.ja, row.en);
}

/// The titles of all cases, in their order.
template <TabledEnum Enum>
std::vector<std::string> allTitles() {
    std::vector<std::string> titles;
    for (const Enum value : allCases<Enum>()) titles.push_back(titleOf(value));
    return titles;
}

} // namespace kestrun
