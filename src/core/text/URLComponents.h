#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// The parts of a URL, with percent-escapes decoded. Letter case and plus signs stay as they are written.
struct URLComponents {
    struct QueryItem {
        std::string name;
        /// Empty also when the item has no "=".
        std::string value;
    };

    /// Empty when the URL has no "//" after its scheme.
    std::string host;
    std::string path;
    std::vector<QueryItem> queryItems;

    /// Whether `url` starts with that scheme, in any letter case. `scheme` is in lower case.
    static bool hasScheme(std::string_view url, std::string_view scheme);

    /// None when there is no scheme. The parts are bytes as decoded, which need not be UTF-8.
    static std::optional<URLComponents> parse(std::string_view url);

    /// Whether every part, names and values of the query included, decoded to UTF-8.
    bool isText() const;
};

} // namespace kestrun
