#pragma once

#include "core/shortcuts/KeyCombo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// The user's differences from the built-in shortcuts, by command id.
struct ShortcutSettings {
    /// Gives a command's built-in shortcut.
    using Defaults = std::function<std::optional<KeyCombo>(const std::string& id)>;

    std::map<std::string, KeyCombo> assigned;
    /// The commands whose built-in shortcut was removed, ascending.
    std::vector<std::string> cleared;
    bool operator==(const ShortcutSettings&) const = default;

    /// The shortcut in effect for a command.
    std::optional<KeyCombo> combo(const std::string& id, const std::optional<KeyCombo>& builtIn) const;

    /// Gives a command a shortcut, or none, recording only what differs from the built-in one.
    void set(std::optional<KeyCombo> shortcut, const std::string& id, const std::optional<KeyCombo>& builtIn);

    /// Puts a command back on its built-in shortcut.
    void reset(const std::string& id);

    bool isEmpty() const { return assigned.empty() && cleared.empty(); }

    /// The first of `ids`, other than `excluding`, that already uses `shortcut`.
    std::optional<std::string> owner(const KeyCombo& shortcut, const std::string& excluding,
                                     const std::vector<std::string>& ids, const Defaults& defaults) const;
};

} // namespace kestrun
