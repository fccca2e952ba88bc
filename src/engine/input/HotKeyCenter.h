#pragma once

#include "core/shortcuts/KeyCombo.h"
#include "engine/input/ModifierTapMonitor.h"

#include <functional>
#include <vector>

namespace kestrun {

class HotKeys;

/// Makes shortcuts global, keys and modifier taps alike.
class HotKeyCenter {
public:
    HotKeyCenter(HotKeys& hotKeys, InputMonitor& input);

    /// False when the shortcut will not fire, as a rule because another program holds it. The action may
    /// unregister everything.
    bool registerShortcut(const KeyCombo& combo, std::function<void()> action);
    void unregisterAll();

private:
    HotKeys& hotKeys_;
    /// Not 0 when hot keys can't be received at all.
    int handlerStatus_;
    std::vector<Subscription> grabs_;
    ModifierTapMonitor taps_;
};

} // namespace kestrun
