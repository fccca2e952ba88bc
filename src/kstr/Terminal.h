#pragma once

#include <string>
#include <string_view>

/// Any program can choose its window's title, and a terminal obeys the control characters that it is sent.
namespace kestrun::Terminal {

/// The text with a space for each control character and U+FFFD for each byte that is not UTF-8.
std::string printable(std::string_view text);

/// The same JSON value, with the control characters that JSON lets stand written as escapes.
std::string printableJson(std::string_view json);

/// How many columns a printable text takes: two for a wide character, none for a combining one.
std::size_t width(std::string_view text);

} // namespace kestrun::Terminal
