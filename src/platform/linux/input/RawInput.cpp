/*
 * Turns XInput 2 raw events into plain values. The constructor keeps the extension's major opcode
 * only if the server offers a 2.x version from 2.1 on; that opcode then marks the object as
 * available and lets decode recognise the extension's events.
 */
#include "platform/linux/input/RawInput.h"

#include "platform/linux/x11/X11Connection.h"

#include <xcb/xinput.h>

namespace kestrun {
namespace {

// Buttons count from 1, the map's entries from 0. With the map {3, 2, 1}, button 1 becomes 3,
// while button 9 lies outside and stays 9.
std::uint32_t mapped(std::uint32_t button, const std::uint8_t* map, std::uint32_t length) {
    return button >= 1 && button <= length ? map[button - 1] : button;
}

} // namespace

RawInput::RawInput(X11Connection& x11) : x11_(x11) {
    auto* const xcb = x11_.xcb();
    const auto* const extension = xcb_get_extension_data(xcb, &xcb_input_id);
    if (!extension || !extension->present) return;

    // Before version 2.1 the events stop while the window manager holds its grab for a drag.
    const auto version =
        owned(xcb_input_xi_query_version_reply(xcb, xcb_input_xi_query_version(xcb, 2, 1), nullptr));
    if (version && version->major_version == 2 && version->minor_version >= 1)
        opcode_ = extension->major_opcode;
}

void RawInput::select(std::uint32_t eventMask) {
    if (!isAvailable()) return;
    // With the physical devices selected too, every event would come twice.
    const struct {
        xcb_input_event_mask_t header;
        // The mask must directly follow the header; mask_len counts it in units of four bytes.
        // Zero bits end the selection.
        std::uint32_t bits;
    } selection{{.deviceid = XCB_INPUT_DEVICE_ALL_MASTER, .mask_len = 1}, eventMask};
    xcb_input_xi_select_events(x11_.xcb(), x11_.root(), 1, &selection.header);
}

std::optional<RawInput::Event> RawInput::decode(const xcb_generic_event_t& event) const {
    if (eventType(event) != XCB_GE_GENERIC) return std::nullopt;
    const auto& generic = eventAs<xcb_ge_generic_event_t>(event);
    // An empty opcode_ equals no number, so without the extension everything is refused here.
    if (generic.extension != opcode_) return std::nullopt;
    if (generic.event_type < XCB_INPUT_RAW_KEY_PRESS || generic.event_type > XCB_INPUT_RAW_BUTTON_RELEASE)
        return std::nullopt;

    // All four kinds are laid out alike.
    const auto& raw = eventAs<xcb_input_raw_key_press_event_t>(event);
    return Event{raw.event_type, raw.detail, raw.sourceid, raw.time};
}

std::uint32_t RawInput::logicalButton(const Event& event) const {
    auto* const xcb = x11_.xcb();
    // Both requests go out before either reply is awaited, which saves a round trip.
    const auto deviceRequest =
        xcb_input_get_device_button_mapping(xcb, static_cast<std::uint8_t>(event.source));
    const auto pointerRequest = xcb_get_pointer_mapping(xcb);

    // The device's map applies first and the pointer's map to its result. A failed reply leaves
    // the number as it was.
    auto button = event.detail;
    if (const auto device = owned(xcb_input_get_device_button_mapping_reply(xcb, deviceRequest, nullptr)))
        button = mapped(button, xcb_input_get_device_button_mapping_map(device.get()), device->map_size);
    if (const auto pointer = owned(xcb_get_pointer_mapping_reply(xcb, pointerRequest, nullptr)))
        button = mapped(button, xcb_get_pointer_mapping_map(pointer.get()), pointer->map_len);
    return button;
}

} // namespace kestrun
