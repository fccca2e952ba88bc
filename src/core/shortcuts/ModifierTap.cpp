#include "core/shortcuts/ModifierTap.h"

#include "core/text/Concat.h"

#include <algorithm>
#include <vector>

namespace kestrun {
namespace {

std::vector<std::string_view> wordsBetweenHyphens(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('-', start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

std::optional<ModifierTap> ModifierTap::fromRawValue(std::string_view raw) {
    const auto words = wordsBetweenHyphens(raw);
    if (words.size() != 2) return std::nullopt;
    const auto kind = kestrun::fromRawValue<Kind>(words[0]);
    const auto key = kestrun::fromRawValue<ModifierKey>(words[1]);
    if (!kind || !key) return std::nullopt;
    return ModifierTap{*kind, *key};
}

std::string ModifierTap::rawValue() const {
    return concat(kestrun::rawValue(kind), "-", kestrun::rawValue(key));
}

std::string ModifierTap::displayName() const {
    return kind == Kind::doubleTap ? concat(symbol(key), symbol(key))
                                   : concat(L("右", "Right "), symbol(key));
}

} // namespace kestrun
