#include "core/text/Excerpt.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"

#include <optional>

namespace kestrun {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The character whose UTF-8 form starts at `at`, if it takes three bytes; else none.
std::optional<char32_t> threeByteCharacter(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if ((lead & 0xF0) != 0xE0 || at + 2 >= text.size() || !isContinuation(text[at + 1]) ||
        !isContinuation(text[at + 2]))
        return std::nullopt;
    return static_cast<char32_t>((lead & 0x0F) << 12 | (text[at + 1] & 0x3F) << 6 | (text[at + 2] & 0x3F));
}

} // namespace

std::string withoutDirectionControls(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Every direction control takes three bytes.
        if (const auto code = threeByteCharacter(text, at); code && isDirectionControl(*code)) {
            result += ' ';
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

std::string excerpt(std::string_view text) {
    auto quoted = withoutDirectionControls(text);
    std::size_t characters = 0;
    for (std::size_t at = 0; at < quoted.size(); ++at) {
        // Continuation bytes belong to the character before them.
        if (isContinuation(quoted[at])) continue;
        if (characters++ == longestExcerpt) return quoted.substr(0, at) + "…";
    }
    return quoted;
}

std::string inQuotes(std::string_view text) {
    return concat(L("「", "\""), excerpt(text), L("」", "\""));
}

} // namespace kestrun
