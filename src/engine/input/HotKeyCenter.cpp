/*
 * Registers shortcuts with the system or, for modifier taps, with the tap monitor, and remembers
 * which were refused. The subscriptions in grabs_ have to be kept for as long as their keys should
 * work, and unregisterAll gives the keys up by clearing that list.
 */
#include "engine/input/HotKeyCenter.h"

#include "core/text/Concat.h"
#include "engine/input/KeyNames.h"
#include "platform/HotKeys.h"
#include "platform/Log.h"

#include <algorithm>

namespace kestrun {

namespace {

constexpr Log logger{"HotKey"};

} // namespace

HotKeyCenter::HotKeyCenter(HotKeys& hotKeys, InputMonitor& input, KeyboardLayout& layout)
    : hotKeys_(hotKeys), layout_(layout), handlerStatus_(hotKeys.installHandler()), taps_(input) {
    if (handlerStatus_ != 0) logger.error(concat("InstallEventHandler failed: ", handlerStatus_));
}

bool HotKeyCenter::registerShortcut(const KeyCombo& combo, std::function<void()> action) {
    // Taps come from the input monitor, so they are accepted even when the hot key handler could
    // not be installed.
    if (combo.tap) {
        taps_.add(*combo.tap, std::move(action));
        return true;
    }
    if (handlerStatus_ != 0) {
        // No warning is logged for this refusal, as the constructor has already reported the
        // failed handler.
        refused_.push_back(combo);
        return false;
    }

    const Modifiers modifiers{
        .command = combo.command, .control = combo.control, .option = combo.option, .shift = combo.shift};
    auto [grab, status, taken] = hotKeys_.registerKey(combo.keyCode, modifiers, std::move(action));
    if (!grab) {
        refused_.push_back(combo);
        warnOfRefusal(combo, status, taken);
        return false;
    }
    // After a success, a later refusal of this key is logged again.
    std::erase(warned_, combo);
    grabs_.push_back(std::move(grab));
    return true;
}

// warned_ is kept, so registering the same shortcuts again does not repeat their warnings.
void HotKeyCenter::unregisterAll() {
    grabs_.clear();
    refused_.clear();
    taps_.removeAll();
}

bool HotKeyCenter::isRefused(const KeyCombo& combo) const {
    return std::ranges::find(refused_, combo) != refused_.end();
}

void HotKeyCenter::warnOfRefusal(const KeyCombo& combo, int status, bool taken) {
    if (std::ranges::find(warned_, combo) != warned_.end()) return;
    warned_.push_back(combo);
    const auto name =
        concat(KeyNames::displayName(combo, layout_), " (", KeyNames::plainName(combo, layout_), ")");
    if (taken)
        logger.warning(
            concat(name, " is held by another program, so it can't be one of Kestrun's shortcuts"));
    else
        logger.warning(
            concat(name, " can't be one of Kestrun's shortcuts on this keyboard (error ", status, ")"));
}

} // namespace kestrun
