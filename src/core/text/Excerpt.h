#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrun {

/// How many characters of a name, title or link from outside a message quotes at the most.
inline constexpr std::size_t longestExcerpt = 48;

/// `text` as a message quotes it: longer ones end in an ellipsis after `longestExcerpt` characters, so
/// that a link or title of any length still makes a message that fits on a screen. Never cuts a
/// character of several bytes in two.
inline std::string excerpt(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (characters++ == longestExcerpt) return std::string(text.substr(0, at)) + "…";
    }
    return std::string(text);
}

} // namespace kestrun
