#pragma once

#include "platform/linux/x11/XcbPointer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <xcb/xcb.h>

namespace kestrun {

/// A window's property. Any client may have written it, so one of the wrong type, format or length reads as
/// absent, like one that isn't there.
class X11Property {
public:
    explicit X11Property(XcbPointer<xcb_get_property_reply_t> reply) : reply_(std::move(reply)) {}

    /// The 32-bit items, valid as long as this object; empty unless there are at least `minimumCount`.
    std::span<const std::uint32_t> values(xcb_atom_t type, std::size_t minimumCount = 1) const&;
    std::optional<std::uint32_t> value(xcb_atom_t type) const;

    /// The 8-bit items as they stand, zero bytes included.
    std::optional<std::string> bytes(xcb_atom_t type) const;

private:
    bool holds(xcb_atom_t type, int format) const;

    XcbPointer<xcb_get_property_reply_t> reply_;
};

} // namespace kestrun
