/*
 * Turns a modifier tap into its stored text and back, and into a label for display.
 */
#include "core/shortcuts/ModifierTap.h"

#include "core/text/Concat.h"
#include "core/text/Pieces.h"

namespace kestrun {

std::optional<ModifierTap> ModifierTap::fromRawValue(std::string_view raw) {
    const auto words = split(raw, "-");
    // Exactly one hyphen is allowed, so raw names of kinds and keys must not contain any.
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
    // A double tap of command shows as "⌘⌘", and the other kind as "Right ⌘" in English.
    return kind == Kind::doubleTap ? concat(symbol(key), symbol(key))
                                   : concat(L("右", "Right "), symbol(key));
}

} // namespace kestrun
