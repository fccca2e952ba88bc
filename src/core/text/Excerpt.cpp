/*
 * Prepares text from outside for display: direction controls become spaces first, then the result
 * is cut by characters and can be put in quotation marks.
 */
#include "core/text/Excerpt.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"
#include "core/text/Utf8.h"

namespace kestrun {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string withoutDirectionControls(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto character = Utf8::take(text);
        // A malformed byte passes through unchanged, because its code, U+FFFD, is no direction
        // control.
        result += isDirectionControl(character.code) ? std::string_view(" ") : character.bytes;
    }
    return result;
}

std::string excerpt(std::string_view text) {
    auto quoted = withoutDirectionControls(text);
    std::size_t characters = 0;
    for (std::size_t at = 0; at < quoted.size(); ++at) {
        // Continuation bytes belong to the character before them.
        if (isContinuation(quoted[at])) continue;
        // Compares the count before this character, so 48 characters pass whole and a 49th brings
        // the cut, just before its first byte.
        if (characters++ == longestExcerpt) return quoted.substr(0, at) + "…";
    }
    return quoted;
}

std::string inQuotes(std::string_view text) {
    return concat(L("「", "\""), excerpt(text), L("」", "\""));
}

} // namespace kestrun
