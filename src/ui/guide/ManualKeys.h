#pragma once

#include "core/shortcuts/Command.h"

#include <map>
#include <string>

namespace kestrun {

class KeyboardLayout;
class Settings;

/// The user's keys as the manual and the welcome guide spell them. A snapshot: it doesn't follow changes.
class ManualKeys {
public:
    ManualKeys() = default;
    ManualKeys(const Settings& settings, KeyboardLayout& layout);

    /// "⌃⌥←", or "Not set".
    std::string shortcut(const Command& command) const;

    /// The key that starts drag-to-grid: "Shift (⇧)".
    const std::string& dragModifier() const { return dragModifier_; }

private:
    std::map<std::string, std::string> shortcuts_;
    std::string dragModifier_;
};

} // namespace kestrun
