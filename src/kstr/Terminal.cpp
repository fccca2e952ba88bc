#include "kstr/Terminal.h"

#include "core/text/Excerpt.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cwchar>

namespace kestrun {
namespace {

/// Also the line separators, and the marks that would turn the rest of a row right to left.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           isDirectionControl(code);
}

template <typename Substitute>
std::string replacingControls(std::string_view text, Substitute substitute) {
    std::string result;
    while (!text.empty()) {
        const auto [code, bytes, isWellFormed] = Utf8::take(text);
        if (isControl(code))
            result += substitute(code);
        else
            result += isWellFormed ? bytes : "\uFFFD";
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
    while (!text.empty()) columns += widthOf(Utf8::take(text).code);
    return columns;
}

} // namespace kestrun
