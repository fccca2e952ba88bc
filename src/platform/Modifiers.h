#pragma once

namespace kestrun {

/// The modifier keys held: Super, Ctrl, Alt and Shift.
struct Modifiers {
    bool command = false;
    bool control = false;
    bool option = false;
    bool shift = false;
    bool operator==(const Modifiers&) const = default;
};

} // namespace kestrun
