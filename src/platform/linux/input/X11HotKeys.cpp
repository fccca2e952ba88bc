#include "platform/linux/input/X11HotKeys.h"

#include "core/text/Concat.h"
#include "platform/Log.h"
#include "platform/linux/input/Keymap.h"
#include "platform/linux/input/X11KeyboardLayout.h"
#include "platform/linux/input/Xkb.h"
#include "platform/linux/x11/X11Connection.h"

#include <xcb/xinput.h>

#include <algorithm>

namespace kestrun {
namespace {

constexpr Log hotKeyLog{"HotKey"};

/// The rest of an event's state tells of mouse buttons and the layout.
constexpr std::uint16_t modifierBits = 0xff;

/// Keeps the server from making up a release before each repeated press.
void makeAutoRepeatDetectable(xcb_connection_t* xcb) {
    constexpr auto flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_discard_reply(xcb,
                      xcb_xkb_per_client_flags(xcb, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence);
}

} // namespace

X11HotKeys::X11HotKeys(X11Connection& x11, X11KeyboardLayout& layout)
    : x11_(x11), layout_(layout), rawInput_(x11) {}

int X11HotKeys::installHandler() {
    if (!layout_.keymap() || !rawInput_.isAvailable()) return XCB_IMPLEMENTATION;
    makeAutoRepeatDetectable(x11_.xcb());
    events_ = x11_.events.connect([this](const xcb_generic_event_t& event) { handle(event); });
    keymapChanges_ = layout_.changed.connect([this] { followKeymap(); });
    return 0;
}

HotKeys::Registration X11HotKeys::registerKey(std::int64_t keyCode, Modifiers modifiers,
                                              std::function<void()> action) {
    Binding binding{keyCode, modifiers, std::move(action)};
    if (const int status = acquire(binding)) return {.status = status, .taken = status == XCB_ACCESS};

    const auto entry = bindings_.insert(bindings_.end(), std::move(binding));
    return {.grab = Subscription([this, entry] {
                release(*entry);
                bindings_.erase(entry);
            })};
}

std::vector<X11HotKeys::Grab> X11HotKeys::grabsFor(const Binding& binding) {
    const auto* const keymap = layout_.keymap();
    const auto mask = keymap ? keymap->mask(binding.modifiers) : std::nullopt;
    if (!mask) return {};

    // A grab matches one exact state, so each combination of locks needs its own.
    const unsigned locks = keymap->lockMask() & ~*mask;
    std::vector<Grab> grabs;
    for (const auto scanCode : keymap->scanCodes(binding.keyCode))
        for (unsigned lit = 0; lit <= locks; ++lit)
            if ((lit & locks) == lit) grabs.push_back({scanCode, static_cast<std::uint16_t>(*mask | lit)});
    return grabs;
}

const X11HotKeys::Binding* X11HotKeys::holderOf(Grab grab) const {
    for (const auto& binding : bindings_)
        if (std::ranges::find(binding.grabs, grab) != binding.grabs.end()) return &binding;
    return nullptr;
}

int X11HotKeys::acquire(Binding& binding) {
    auto wanted = grabsFor(binding);
    if (wanted.empty()) return XCB_VALUE;
    // The server lets a client grab the same key twice, and one release would then end both.
    if (std::ranges::any_of(wanted, [this](Grab grab) { return holderOf(grab) != nullptr; }))
        return XCB_ACCESS;

    std::vector<xcb_void_cookie_t> requests;
    for (const auto [scanCode, mask] : wanted)
        requests.push_back(xcb_grab_key_checked(x11_.xcb(), false, x11_.root(), mask, scanCode,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    int status = 0;
    for (const auto request : requests)
        if (const auto error = owned(xcb_request_check(x11_.xcb(), request))) status = error->error_code;

    binding.grabs = std::move(wanted);
    if (status != 0) release(binding);
    return status;
}

void X11HotKeys::release(Binding& binding) {
    for (const auto [scanCode, mask] : std::exchange(binding.grabs, {}))
        xcb_ungrab_key(x11_.xcb(), scanCode, x11_.root(), mask);
}

void X11HotKeys::followKeymap() {
    // All are released first, since two bindings may have swapped keys.
    std::vector<Binding*> displaced;
    for (auto& binding : bindings_)
        if (binding.grabs != grabsFor(binding)) displaced.push_back(&binding);
    for (auto* binding : displaced) release(*binding);
    for (auto* binding : displaced)
        if (const int status = acquire(*binding))
            hotKeyLog.info(
                concat("keyCode ", binding->keyCode, " is not available on this keymap: ", status));
}

void X11HotKeys::handle(const xcb_generic_event_t& event) {
    if (eventType(event) == XCB_KEY_PRESS)
        pressed(eventAs<xcb_key_press_event_t>(event));
    else if (eventType(event) == XCB_KEY_RELEASE)
        released(eventAs<xcb_key_release_event_t>(event).detail);
    else if (const auto raw = rawInput_.decode(event))
        released(raw->detail);
}

void X11HotKeys::pressed(const xcb_key_press_event_t& event) {
    const bool isRepeat = std::ranges::find(heldKeys_, event.detail) != heldKeys_.end();
    if (!isRepeat) heldKeys_.push_back(event.detail);

    // The press has given us the whole keyboard, which would keep a panel from getting the focus. After we
    // let go, the key's release only reaches us as a raw event. The time spares the grab of a later press.
    rawInput_.select(XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE);
    owned(xcb_request_check(x11_.xcb(), xcb_ungrab_keyboard_checked(x11_.xcb(), event.time)));

    const auto* const binding =
        holderOf({event.detail, static_cast<std::uint16_t>(event.state & modifierBits)});
    if (isRepeat || !binding) return;
    // A copy, because the action may drop its own registration.
    const auto action = binding->action;
    action();
}

void X11HotKeys::released(std::uint32_t scanCode) {
    if (std::erase(heldKeys_, scanCode) > 0 && heldKeys_.empty()) rawInput_.select(0);
}

} // namespace kestrun
