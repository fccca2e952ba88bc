/*
 * Finds a key in one pass over the lines and changes it by splicing the text, so nothing else is
 * rewritten. The search yields views into the text it was given, and the edit turns such a view
 * into an offset, which holds only until the text changes.
 */
#include "platform/linux/services/tiling/IniText.h"

#include "core/text/Concat.h"
#include "core/text/Pieces.h"

namespace kestrun::IniText {
namespace {

constexpr auto npos = std::string_view::npos;

// For a blank text, `npos + 1` wraps to 0 and everything is removed; `min` then keeps the second
// step within the empty rest.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_suffix(text.size() - (text.find_last_not_of(blanks) + 1));
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text;
}

/// Pieces of the text that was searched. Where one is repeated, the last counts.
struct Match {
    std::optional<std::string_view> header;
    std::optional<std::string_view> value;
};

Match search(std::string_view text, std::string_view group, std::string_view key) {
    const std::string header = concat('[', group, ']');
    Match match;
    bool isInGroup = false;
    for (const auto untrimmed : split(text, "\n")) {
        const auto line = trimmed(untrimmed);
        if (line.starts_with('[')) {
            // The whole line has to match, so `[Windows][1]` ends the group `Windows` rather than
            // continuing it.
            isInGroup = line == header;
            if (isInGroup) match.header = line;
        } else if (const auto equals = line.find('='); isInGroup && equals != npos) {
            // Only the first equals sign separates: `a=b=c` gives `a` the value `b=c`.
            if (trimmed(line.substr(0, equals)) == key) match.value = trimmed(line.substr(equals + 1));
        }
    }
    return match;
}

} // namespace

std::optional<std::string> value(std::string_view text, std::string_view group, std::string_view key) {
    const auto found = search(text, group, key).value;
    if (!found) return std::nullopt;
    return std::string(*found);
}

std::string withValue(std::string text, std::string_view group, std::string_view key,
                      std::string_view value) {
    const auto offset = [&text](std::string_view piece) { return std::size_t(piece.data() - text.data()); };
    const auto [header, old] = search(text, group, key);
    if (old) return text.replace(offset(*old), old->size(), value);
    if (header) return text.insert(offset(*header) + header->size(), concat('\n', key, '=', value));
    // The leading line break keeps the new header off a last line that has no break of its own;
    // after one that has, it leaves an empty line.
    return concat(text, text.empty() ? "[" : "\n[", group, "]\n", key, '=', value, '\n');
}

} // namespace kestrun::IniText
