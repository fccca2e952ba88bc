/*
 * Turns raw key and button events into InputEvents for the listeners. The first listener switches
 * the raw selection on and the end of the last one switches it off. In between, handle advances
 * the clock and passes each event to a key or button method, which updates the held modifiers or
 * the drag and then calls deliver. The modifiers in an event thus come from the keys tracked here,
 * so that record has to be updated before delivery.
 */
#include "platform/linux/input/X11InputMonitor.h"

#include "platform/linux/input/ModifierKeys.h"
#include "platform/linux/input/X11KeyboardLayout.h"

#include <xcb/xinput.h>

#include <algorithm>

namespace kestrun {
namespace {

using Type = InputEvent::Type;

// Keys are needed for every type of event, since each one carries the modifiers.
constexpr std::uint32_t keysAndButtons =
    XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
    XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;

// Expects the number after mapping. Buttons 4 to 7 are the scroll directions in X; the middle
// button, 2, falls under the default.
Type pressType(std::uint32_t logicalButton) {
    switch (logicalButton) {
    case 1: return Type::leftMouseDown;
    case 3: return Type::rightMouseDown;
    case 4:
    case 5:
    case 6:
    case 7: return Type::scrollWheel;
    default: return Type::otherMouseDown;
    }
}

} // namespace

X11InputMonitor::X11InputMonitor(X11KeyboardLayout& layout, Scheduler& scheduler)
    : layout_(layout), scheduler_(scheduler) {
    events_ = x11_.events.connect([this](const xcb_generic_event_t& event) {
        // Events already on their way when the selection ends may still arrive. Without listeners
        // they are dropped, so they can't refill the state that stopListening cleared.
        if (const auto raw = rawInput_.decode(event); raw && !listeners_.empty()) handle(*raw);
    });
}

Subscription X11InputMonitor::monitor(std::vector<Type> types, Handler handler) {
    if (!rawInput_.isAvailable()) return {};

    // Has to precede connect, after which the list is no longer empty.
    if (listeners_.empty()) startListening();
    auto connection = std::make_shared<Subscription>(
        listeners_.connect([types = std::move(types), handler = std::move(handler)](const InputEvent& event) {
            if (std::ranges::find(types, event.type) != types.end()) handler(event);
        }));
    return Subscription([this, connection = std::move(connection)] {
        // The listener goes first, so that the test below sees only the others.
        connection->reset();
        if (listeners_.empty()) stopListening();
    });
}

void X11InputMonitor::startListening() {
    // Selecting before the query leaves no gap: a modifier pressed between the two appears in
    // both, and keyPressed ignores the second report.
    rawInput_.select(keysAndButtons);

    // Modifiers may be down already.
    const auto state = owned(xcb_query_keymap_reply(x11_.xcb(), xcb_query_keymap(x11_.xcb()), nullptr));
    if (!state) return;
    for (std::uint32_t scanCode = 0; scanCode < 8 * sizeof state->keys; ++scanCode) {
        // The reply holds one bit per scan code, 256 in 32 bytes. Scan code 50 is bit 2 of byte 6.
        const bool isDown = state->keys[scanCode / 8] & (1 << scanCode % 8);
        if (const auto code = isDown ? modifierCode(scanCode) : std::nullopt)
            heldModifiers_[scanCode] = *code;
    }
}

void X11InputMonitor::stopListening() {
    rawInput_.select(0);
    heldModifiers_.clear();
    drag_.reset();
}

std::optional<std::int64_t> X11InputMonitor::modifierCode(std::uint32_t scanCode) {
    const auto code = layout_.keyCode(scanCode);
    for (const auto& pair : allModifierKeys)
        if (code && pair.contains(*code)) return code;
    return std::nullopt;
}

Point X11InputMonitor::pointerLocation() const {
    const auto pointer =
        owned(xcb_query_pointer_reply(x11_.xcb(), xcb_query_pointer(x11_.xcb(), x11_.root()), nullptr));
    if (!pointer) return {};
    return {static_cast<double>(pointer->root_x), static_cast<double>(pointer->root_y)};
}

// The difference is cut to 32 signed bits, which carries the clock over the wrap: from 4294967290
// to an event time of 4 the step is 10, not a jump back.
void X11InputMonitor::handle(const RawInput::Event& event) {
    // Two devices may report slightly out of order, so the step can be negative.
    milliseconds_ += static_cast<std::int32_t>(event.time - milliseconds_);
    switch (event.type) {
    case XCB_INPUT_RAW_KEY_PRESS: return keyPressed(event.detail);
    case XCB_INPUT_RAW_KEY_RELEASE: return keyReleased(event.detail);
    case XCB_INPUT_RAW_BUTTON_PRESS: return buttonPressed(event);
    case XCB_INPUT_RAW_BUTTON_RELEASE: return buttonReleased(event.detail);
    }
}

void X11InputMonitor::keyPressed(std::uint32_t scanCode) {
    const auto code = modifierCode(scanCode);
    if (!code) return deliver({.type = Type::keyDown});
    // Auto-repeat and keys found down at the start are already in the map, so they cause no second
    // event.
    if (heldModifiers_.emplace(scanCode, *code).second)
        deliver({.type = Type::flagsChanged, .keyCode = *code, .isDown = true});
}

void X11InputMonitor::keyReleased(std::uint32_t scanCode) {
    // Uses the code stored at the press, so a keymap change in between can't leave a modifier
    // stuck. Releases of other keys aren't in the map and pass silently.
    if (const auto held = heldModifiers_.extract(scanCode))
        deliver({.type = Type::flagsChanged, .keyCode = held.mapped(), .isDown = false});
}

void X11InputMonitor::buttonPressed(const RawInput::Event& event) {
    const Type type = pressType(rawInput_.logicalButton(event));
    if (type == Type::leftMouseDown) {
        // The unmapped number is kept, so the release can be matched without asking the server for
        // the mappings again.
        dragButton_ = event.detail;
        drag_.emplace(
            scheduler_, [this] { return pointerLocation(); },
            [this] { deliver({.type = Type::leftMouseDragged}); });
    }
    deliver({.type = type});
}

void X11InputMonitor::buttonReleased(std::uint32_t button) {
    // Only the button that began the drag gives an event on release.
    if (!drag_ || button != dragButton_) return;
    // Has to be read before the reset destroys the pacer.
    const bool isBehind = drag_->isBehind();
    drag_.reset();
    // A drop belongs where the button came up, not where the pointer was a frame ago.
    if (isBehind) deliver({.type = Type::leftMouseDragged});
    deliver({.type = Type::leftMouseUp});
}

// Works on its own copy of the event. With both Shift keys held, releasing one leaves the flag set
// by the other. 1500 milliseconds become 1.5.
void X11InputMonitor::deliver(InputEvent event) const {
    for (const auto& [scanCode, code] : heldModifiers_)
        for (const auto& pair : allModifierKeys)
            if (pair.contains(code)) event.modifiers.*pair.flag = true;
    event.time = static_cast<double>(milliseconds_) / 1000;
    listeners_.emit(event);
}

} // namespace kestrun
