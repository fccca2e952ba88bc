#pragma once

#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace kestrun {

class X11Connection;

/// XInput 2's raw events, which every client may hear whoever has the focus or a grab. The one exception is
/// the connection that holds the grab itself. A connection has one selection, so it takes one of these.
class RawInput {
public:
    struct Event {
        /// One of `XCB_INPUT_RAW_*`.
        int type = 0;
        /// The scan code, or the button's number before any mapping.
        std::uint32_t detail = 0;
        /// The physical device.
        std::uint16_t source = 0;
        xcb_timestamp_t time = 0;
    };

    explicit RawInput(X11Connection& x11);

    bool isAvailable() const { return opcode_.has_value(); }

    /// Replaces the selection with these `XCB_INPUT_XI_EVENT_MASK_RAW_*` bits.
    void select(std::uint32_t eventMask);

    /// None for an event that is not a raw key or button event.
    std::optional<Event> decode(const xcb_generic_event_t& event) const;

    /// What applications see of a button event: the number after the device's and the pointer's mappings.
    std::uint32_t logicalButton(const Event& event) const;

private:
    X11Connection& x11_;
    std::optional<std::uint8_t> opcode_;
};

} // namespace kestrun
