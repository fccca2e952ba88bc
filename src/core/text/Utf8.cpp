/*
 * Decodes UTF-8 one character at a time from the front of a view. One byte is consumed at once and
 * the others only when the whole sequence has passed, so malformed input still advances and a loop
 * over it ends.
 */
#include "core/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kestrun::Utf8 {

Character take(std::string_view& text) {
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE3 has three. None means ASCII, and a single one is
    // a stray continuation byte.
    const std::size_t length = std::countl_one(lead);
    const auto bytes = text.substr(0, std::max<std::size_t>(length, 1));
    const Character malformed{replacement, text.substr(0, 1), false};
    text.remove_prefix(1);
    if (length == 0) return {lead, bytes, true};
    if (length == 1 || length > 4 || bytes.size() < length) return malformed;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return malformed;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: 0xC0 0x80 yields 0, below the 0x80 where two bytes begin.
    if (code < smallestOfLength[length]) return malformed;
    text.remove_prefix(length - 1);
    return {code, bytes, true};
}

} // namespace kestrun::Utf8
