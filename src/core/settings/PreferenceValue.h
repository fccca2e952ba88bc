#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrun {

/// Lists of numbers by name, such as a width and a height for each application.
using NumberLists = std::map<std::string, std::vector<double>>;

/// What a preference can hold. Raw bytes are kept as a string.
using PreferenceValue =
    std::variant<bool, std::int64_t, double, std::string, std::vector<std::string>, NumberLists>;

/// Gives the value stored under a key, or none.
using PreferenceReader = std::function<std::optional<PreferenceValue>(const std::string& key)>;

/// The value, if there is one and it is a `T`.
template <typename T>
std::optional<T> valueAs(const std::optional<PreferenceValue>& value) {
    const T* held = value ? std::get_if<T>(&*value) : nullptr;
    return held ? std::optional(*held) : std::nullopt;
}

} // namespace kestrun
