#pragma once

#include "core/base/Subscription.h"
#include "platform/Modifiers.h"

#include <cstdint>
#include <functional>

namespace kestrun {

/// Key combinations that reach this program whichever window has the keyboard.
class HotKeys {
public:
    struct Registration {
        /// Holds the key; empty when it was refused.
        Subscription grab;
        /// The window system's error number; 0 on success.
        int status = 0;
        /// Whether it was refused because another program holds the key, rather than for want of the key.
        bool taken = false;
    };

    virtual ~HotKeys() = default;

    /// Gets ready to receive hot keys. Gives 0, or the error number that keeps them from ever firing.
    virtual int installHandler() = 0;

    /// `action` runs once for each press, however long the key is held, and may drop the registration.
    virtual Registration registerKey(std::int64_t keyCode, Modifiers modifiers,
                                     std::function<void()> action) = 0;
};

} // namespace kestrun
