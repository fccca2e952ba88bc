#include "kstr/Terminal.h"

#include "core/text/Excerpt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cstdio>
#include <cwchar>

namespace kestrun {
namespace {

struct Character {
    char32_t code;
    std::string_view bytes;
};

constexpr Character replacement{0xFFFD, "\uFFFD"};

/// Removes the first character from a text that is not empty.
Character takeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    const auto bytes = text.substr(0, std::max<std::size_t>(length, 1));
    text.remove_prefix(1);
    if (length == 0) return {lead, bytes};
    if (length == 1 || length > 4 || bytes.size() < length) return replacement;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < smallestOfLength[length]) return replacement;
    text.remove_prefix(length - 1);
    return {code, bytes};
}

/// Also the line separators, and the marks that would turn the rest of a row right to left.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           isDirectionControl(code);
}

template <typename Substitute>
std::string replacingControls(std::string_view text, Substitute substitute) {
    std::string result;
    while (!text.empty()) {
        const auto [code, bytes] = takeCharacter(text);
        result += isControl(code) ? substitute(code) : std::string(bytes);
    }
    return result;
}

int widthOf(char32_t code) {
    if (code < 0x80) return 1;
    // The C library's own locale knows every width, whereas the user's may not be installed.
    [[maybe_unused]] static const char* const locale = std::setlocale(LC_CTYPE, "C.UTF-8");
    const int columns = ::wcwidth(static_cast<wchar_t>(code));
    return columns < 0 ? 1 : columns;
}

} // namespace

std::string Terminal::printable(std::string_view text) {
    return replacingControls(text, [](char32_t) { return std::string(" "); });
}

std::string Terminal::printableJson(std::string_view json) {
    return replacingControls(json, [](char32_t code) {
        std::array<char, 12> escape{};
        std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(code));
        return std::string(escape.data());
    });
}

std::size_t Terminal::width(std::string_view text) {
    std::size_t columns = 0;
    while (!text.empty()) columns += widthOf(takeCharacter(text).code);
    return columns;
}

} // namespace kestrun
