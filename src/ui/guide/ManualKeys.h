#pragma once

#include "core/shortcuts/Command.h"

#include <map>
#include <set>
#include <string>

namespace kestrun {

class HotKeyCenter;
class KeyboardLayout;
class Settings;

/// The user's keys as the manual and the welcome guide spell them. A snapshot: it doesn't follow changes.
class ManualKeys {
public:
    ManualKeys() = default;
    ManualKeys(const Settings& settings, KeyboardLayout& layout, const HotKeyCenter& hotKeys);

    /// "⌃⌥←", or "Not set".
    std::string shortcut(const Command& command) const;

    /// Whether the command's shortcut is there but another program holds it, so that pressing it does
    /// something else.
    bool isTaken(const Command& command) const { return taken_.contains(command.id()); }

    /// The key that starts drag-to-grid: "Shift (⇧)".
    const std::string& dragModifier() const { return dragModifier_; }

private:
    std::map<std::string, std::string> shortcuts_;
    std::set<std::string> taken_;
    std::string dragModifier_;
};

} // namespace kestrun
