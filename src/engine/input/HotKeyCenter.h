#pragma once

#include "core/shortcuts/KeyCombo.h"
#include "engine/input/ModifierTapMonitor.h"

#include <functional>
#include <vector>

namespace kestrun {

class HotKeys;
class KeyboardLayout;

/// Makes shortcuts global, keys and modifier taps alike.
class HotKeyCenter {
public:
    HotKeyCenter(HotKeys& hotKeys, InputMonitor& input, KeyboardLayout& layout);

    /// False when the shortcut will not fire, as a rule because another program holds it. The action may
    /// unregister everything.
    bool registerShortcut(const KeyCombo& combo, std::function<void()> action);
    void unregisterAll();

    /// Whether the shortcut was refused since the last `unregisterAll`. What shows a shortcut as taken
    /// asks this, so that every place agrees.
    bool isRefused(const KeyCombo& combo) const;

private:
    void warnOfRefusal(const KeyCombo& combo, int status, bool taken);

    HotKeys& hotKeys_;
    KeyboardLayout& layout_;
    /// Not 0 when hot keys can't be received at all.
    int handlerStatus_;
    std::vector<Subscription> grabs_;
    std::vector<KeyCombo> refused_;
    /// Each refused key is told of once, until it is registered again.
    std::vector<KeyCombo> warned_;
    ModifierTapMonitor taps_;
};

} // namespace kestrun
