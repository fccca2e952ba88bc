#include "engine/input/HotKeyCenter.h"

#include "core/text/Concat.h"
#include "platform/HotKeys.h"
#include "platform/Log.h"

namespace kestrun {

namespace {

constexpr Log logger{"HotKey"};

} // namespace

HotKeyCenter::HotKeyCenter(HotKeys& hotKeys, InputMonitor& input)
    : hotKeys_(hotKeys), handlerStatus_(hotKeys.installHandler()), taps_(input) {
    if (handlerStatus_ != 0) logger.error(concat("InstallEventHandler failed: ", handlerStatus_));
}

bool HotKeyCenter::registerShortcut(const KeyCombo& combo, std::function<void()> action) {
    if (combo.tap) {
        taps_.add(*combo.tap, std::move(action));
        return true;
    }
    if (handlerStatus_ != 0) return false;

    const Modifiers modifiers{
        .command = combo.command, .control = combo.control, .option = combo.option, .shift = combo.shift};
    auto [grab, status] = hotKeys_.registerKey(combo.keyCode, modifiers, std::move(action));
    if (!grab) {
        logger.error(concat("RegisterEventHotKey failed for keyCode ", combo.keyCode, ": ", status));
        return false;
    }
    grabs_.push_back(std::move(grab));
    return true;
}

void HotKeyCenter::unregisterAll() {
    grabs_.clear();
    taps_.removeAll();
}

} // namespace kestrun
