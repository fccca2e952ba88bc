#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Which physical key each of Kestrun's key codes stands for.
namespace kestrun::KeyTable {

/// The code of a key, from its XKB name ("AC01") and the symbol that it gives unshifted. A key that types a
/// character goes by its position. One with a function goes by that, since people move Ctrl and Esc around.
std::optional<std::int64_t> keyCode(std::string_view name, std::uint32_t keysym);

} // namespace kestrun::KeyTable
