#pragma once

#include "core/base/Subscription.h"
#include "platform/Modifiers.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kestrun {

struct InputEvent {
    /// Left and right are the logical buttons: the left one is the one that clicks and drags.
    enum class Type {
        leftMouseDown,
        leftMouseUp,
        /// At most once for each frame of the display.
        leftMouseDragged,
        rightMouseDown,
        otherMouseDown,
        scrollWheel,
        /// Says only that a key other than a modifier went down, never which.
        keyDown,
        flagsChanged,
    };

    Type type = Type::keyDown;
    /// Those held once this event has happened.
    Modifiers modifiers;
    /// For `flagsChanged`: which key, and whether it went down or up.
    std::int64_t keyCode = -1;
    bool isDown = false;
    /// Seconds on a monotonic clock; good for comparing events with each other.
    double time = 0;
};

/// Overhears the mouse and the keyboard, whichever window they are meant for, ours included.
class InputMonitor {
public:
    using Handler = std::function<void(const InputEvent&)>;

    virtual ~InputMonitor() = default;

    /// Empty when input can't be overheard. The handler may drop the result.
    virtual Subscription monitor(std::vector<InputEvent::Type> types, Handler handler) = 0;
};

} // namespace kestrun
