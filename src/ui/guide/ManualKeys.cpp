/*
 * Looks up the shortcut of each command in Command::allCases() once, in the constructor, and keeps
 * the finished strings and the refused commands by id. The queries read these copies alone.
 */
#include "ui/guide/ManualKeys.h"

#include "engine/input/HotKeyCenter.h"
#include "engine/input/KeyNames.h"
#include "engine/stores/Settings.h"

namespace kestrun {

ManualKeys::ManualKeys(const Settings& settings, KeyboardLayout& layout, const HotKeyCenter& hotKeys)
    : dragModifier_(titleOf(settings.dragModifier())) {
    for (const Command& command : Command::allCases()) {
        const auto combo = settings.shortcut(command);
        shortcuts_[command.id()] = combo ? KeyNames::displayName(*combo, layout) : L("未設定", "Not set");
        if (combo && hotKeys.isRefused(*combo)) taken_.insert(command.id());
    }
}

std::string ManualKeys::shortcut(const Command& command) const {
    const auto found = shortcuts_.find(command.id());
    // Empty when the object was default-constructed and so has no entries; a command without keys
    // has the entry "Not set" instead.
    return found == shortcuts_.end() ? std::string() : found->second;
}

} // namespace kestrun
