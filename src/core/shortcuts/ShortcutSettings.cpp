/*
 * Layers the user's changes over the built-in shortcuts: an assigned combination wins, then a
 * removal, then the default. `set` goes through `reset` first, so it leaves an id in at most one
 * of the two collections.
 */
#include "core/shortcuts/ShortcutSettings.h"

#include <algorithm>

namespace kestrun {

std::optional<KeyCombo> ShortcutSettings::combo(const std::string& id,
                                                const std::optional<KeyCombo>& builtIn) const {
    if (const auto entry = assigned.find(id); entry != assigned.end()) return entry->second;
    if (std::ranges::find(cleared, id) != cleared.end()) return std::nullopt;
    return builtIn;
}

void ShortcutSettings::set(std::optional<KeyCombo> shortcut, const std::string& id,
                           const std::optional<KeyCombo>& builtIn) {
    reset(id);
    // A choice equal to the default leaves no record, which also covers choosing none where none
    // is built in.
    if (shortcut == builtIn) return;
    if (shortcut) {
        assigned.emplace(id, *shortcut);
        return;
    }
    cleared.push_back(id);
    // The defaulted `==` compares the vectors element by element, so the same removals in another
    // order would count as different settings.
    std::ranges::sort(cleared);
}

void ShortcutSettings::reset(const std::string& id) {
    assigned.erase(id);
    std::erase(cleared, id);
}

std::optional<std::string> ShortcutSettings::owner(const KeyCombo& shortcut, const std::string& excluding,
                                                   const std::vector<std::string>& ids,
                                                   const Defaults& defaults) const {
    for (const auto& id : ids)
        if (id != excluding && combo(id, defaults(id)) == shortcut) return id;
    return std::nullopt;
}

} // namespace kestrun
