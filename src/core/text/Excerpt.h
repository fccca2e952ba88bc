#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrun {

/// How many characters of a name, title or link from outside a message quotes at the most.
inline constexpr std::size_t longestExcerpt = 48;

/// Whether the character begins or ends an embedding, an override or an isolate of a direction of writing, or
/// is one of the marks that set the direction of the words beside them (Arabic letter mark, left-to-right and
/// right-to-left marks). One of them in a quoted name would turn the words after it round, up to the end of
/// the line.
constexpr bool isDirectionControl(char32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x061C ||
           code == 0x200E || code == 0x200F;
}

/// `text` with a space in place of each direction control. Everything that the program shows of a name or
/// title from outside passes through this; a field where the name is edited keeps it as stored.
std::string withoutDirectionControls(std::string_view text);

/// `text` as a message quotes it: without direction controls, and cut after `longestExcerpt` characters with
/// an ellipsis, so that a link or title of any length still makes a message that fits on a screen. Never
/// cuts a character of several bytes in two.
std::string excerpt(std::string_view text);

/// The excerpt between the quotation marks of the current language.
std::string inQuotes(std::string_view text);

} // namespace kestrun
