/*
 * Keeps a lazily fetched copy of the server's keymap. An XKB event drops the copy and emits
 * changed, and the next call of keymap fetches a new one, so several changes in a row cost one
 * fetch if nobody asks in between. Without XKB no events are followed and the lookups give none.
 */
#include "platform/linux/input/X11KeyboardLayout.h"

#include "platform/linux/input/Keymap.h"
#include "platform/linux/input/Xkb.h"
#include "platform/linux/x11/X11Connection.h"

namespace kestrun {
namespace {

/// Of the keyboard's state only the active layout matters; modifier keys would wake us for nothing.
void selectKeymapChanges(xcb_connection_t* xcb) {
    constexpr std::uint16_t wholly = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY;
    constexpr std::uint16_t events = wholly | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    constexpr std::uint16_t mapParts =
        XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_VIRTUAL_MODS;
    const xcb_xkb_select_events_details_t details{.affectState = XCB_XKB_STATE_PART_GROUP_STATE,
                                                  .stateDetails = XCB_XKB_STATE_PART_GROUP_STATE};
    // A new keyboard is reported with all its details, map changes only for mapParts, and state
    // changes only for the layout group.
    xcb_xkb_select_events_aux(xcb, XCB_XKB_ID_USE_CORE_KBD, events, 0, wholly, mapParts, mapParts, &details);
}

} // namespace

X11KeyboardLayout::X11KeyboardLayout(X11Connection& x11) : x11_(x11) {
    std::uint8_t type = 0;
    if (!xkb_x11_setup_xkb_extension(x11_.xcb(), XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &type, nullptr))
        return;
    // XKB sends all its events under this one code, so handle needs a single comparison.
    xkbEventType_ = type;
    selectKeymapChanges(x11_.xcb());
    events_ = x11_.events.connect([this](const xcb_generic_event_t& event) { handle(event); });
}

// Defined here because destroying keymap_ needs the complete Keymap, which the header only
// declares.
X11KeyboardLayout::~X11KeyboardLayout() = default;

std::optional<std::string> X11KeyboardLayout::character(std::int64_t keyCode) {
    const auto* const current = keymap();
    return current ? current->character(keyCode) : std::nullopt;
}

std::optional<std::int64_t> X11KeyboardLayout::keyCode(std::uint32_t scanCode) {
    const auto* const current = keymap();
    return current ? current->keyCode(scanCode) : std::nullopt;
}

const Keymap* X11KeyboardLayout::keymap() {
    // A failed fetch leaves the pointer null, so the next call tries again.
    if (!keymap_ && xkbEventType_) keymap_ = Keymap::fetch(x11_.xcb());
    return keymap_.get();
}

void X11KeyboardLayout::handle(const xcb_generic_event_t& event) {
    if (eventType(event) != xkbEventType_) return;
    // Must precede the signal, so that listeners who call keymap get the new one.
    keymap_.reset();
    changed.emit();
}

} // namespace kestrun
