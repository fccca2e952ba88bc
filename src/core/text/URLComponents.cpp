/*
 * Splits a URL by consuming a view from its front, and decodes escapes only after each split, so
 * an encoded "&" or "/" stays data and does not act as a delimiter. Decoding can produce arbitrary
 * bytes; `isText` is the separate check for callers that need UTF-8.
 */
#include "core/text/URLComponents.h"

#include "core/text/Pieces.h"
#include "core/text/Unicode.h"

#include <algorithm>
#include <charconv>

namespace kestrun {
namespace {

/// Removes the text before the first of `delimiters` from `rest`, and returns it.
std::string_view takeUntil(std::string_view& rest, std::string_view delimiters) {
    // Without a delimiter the search gives `npos`, so the whole of `rest` is taken and it ends up
    // empty.
    const auto taken = rest.substr(0, rest.find_first_of(delimiters));
    rest.remove_prefix(taken.size());
    return taken;
}

bool takePrefix(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

/// The byte of the escape with which `text` starts, if it starts with one.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const auto* last = text.data() + 3;
    // Parsing stops at the first character that is no hexadecimal digit, so only a stop at `last`
    // means that both were read: "%41" gives "A", "%4G" is no escape.
    if (std::from_chars(text.data() + 1, last, byte, 16).ptr != last) return std::nullopt;
    return static_cast<char>(byte);
}

/// A "%" that starts no escape stands for itself.
std::string decoded(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const auto escaped = escapedByte(text);
        bytes += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return bytes;
}

/// The authority without its user and its port.
std::string_view hostOf(std::string_view authority) {
    // The last "@" ends the user part: "a@b@host:80" leaves "host:80", and then "host".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return takeUntil(authority, ":");
}

bool isUTF8(const std::string& text) {
    // Repair alters only malformed sequences, so a text that comes back the same was UTF-8
    // already.
    return text == Unicode::repaired(text);
}

} // namespace

bool URLComponents::isText() const {
    return isUTF8(host) && isUTF8(path) && std::ranges::all_of(queryItems, [](const QueryItem& item) {
               return isUTF8(item.name) && isUTF8(item.value);
           });
}

bool URLComponents::hasScheme(std::string_view url, std::string_view scheme) {
    const auto written = takeUntil(url, ":");
    // `takeUntil` leaves the colon in `url`, so an empty rest means that there was none.
    return !url.empty() && std::ranges::equal(written, scheme, [](char letter, char lower) {
        return (letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter) == lower;
    });
}

std::optional<URLComponents> URLComponents::parse(std::string_view url) {
    auto rest = takeUntil(url, "#");
    // Stopping at "/" and "?" too keeps a later colon from ending a scheme: "a/b:c" stops after
    // "a", finds no colon there and is refused.
    if (takeUntil(rest, ":/?").empty() || !takePrefix(rest, ":")) return std::nullopt;

    URLComponents components;
    if (takePrefix(rest, "//")) components.host = decoded(hostOf(takeUntil(rest, "/?")));
    components.path = decoded(takeUntil(rest, "?"));
    takePrefix(rest, "?");
    for (auto item : split(rest, "&")) {
        // Only the first "=" divides an item, so "a=b=c" has the value "b=c".
        const auto name = takeUntil(item, "=");
        takePrefix(item, "=");
        components.queryItems.push_back({decoded(name), decoded(item)});
    }
    return components;
}

} // namespace kestrun
