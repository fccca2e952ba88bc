/*
 * Gives typed access to a property reply, each reader first checking that the reply exists and has
 * the asked type and format.
 */
#include "platform/linux/x11/X11Property.h"

namespace kestrun {

std::span<const std::uint32_t> X11Property::values(xcb_atom_t type, std::size_t minimumCount) const& {
    if (!holds(type, 32) || reply_->value_len < minimumCount) return {};
    // The span points into the reply's own memory; value_len counts items of the format, here
    // 32-bit ones, not bytes.
    return {static_cast<const std::uint32_t*>(xcb_get_property_value(reply_.get())), reply_->value_len};
}

std::optional<std::uint32_t> X11Property::value(xcb_atom_t type) const {
    const auto items = values(type);
    if (items.empty()) return std::nullopt;
    return items.front();
}

std::optional<std::string> X11Property::bytes(xcb_atom_t type) const {
    if (!holds(type, 8)) return std::nullopt;
    return std::string(static_cast<const char*>(xcb_get_property_value(reply_.get())), reply_->value_len);
}

bool X11Property::holds(xcb_atom_t type, int format) const {
    return reply_ && reply_->type == type && reply_->format == format;
}

} // namespace kestrun
