#pragma once

#include "platform/InputMonitor.h"
#include "platform/linux/input/DragPacer.h"
#include "platform/linux/input/RawInput.h"
#include "platform/linux/x11/X11Connection.h"

#include <map>

namespace kestrun {

class X11KeyboardLayout;

/// Overhears keys and buttons through raw events, while there are listeners. The pointer is followed only
/// while the left button is down. Subscriptions must not outlive this object.
class X11InputMonitor final : public InputMonitor {
public:
    X11InputMonitor(X11KeyboardLayout& layout, Scheduler& scheduler);

    Subscription monitor(std::vector<InputEvent::Type> types, Handler handler) override;

private:
    void startListening();
    void stopListening();
    std::optional<std::int64_t> modifierCode(std::uint32_t scanCode);
    Point pointerLocation() const;

    void handle(const RawInput::Event& event);
    void keyPressed(std::uint32_t scanCode);
    void keyReleased(std::uint32_t scanCode);
    void buttonPressed(const RawInput::Event& event);
    void buttonReleased(std::uint32_t button);

    /// Adds the modifiers and the time.
    void deliver(InputEvent event) const;

    X11KeyboardLayout& layout_;
    Scheduler& scheduler_;
    /// Not the hot keys' connection, which hears nothing while one of its grabs is active.
    X11Connection x11_;
    RawInput rawInput_{x11_};

    Signal<const InputEvent&> listeners_;
    /// From scan code to the key code that the key had when it went down.
    std::map<std::uint32_t, std::int64_t> heldModifiers_;
    /// Present from the left button's press to its release.
    std::optional<DragPacer> drag_;
    /// The number that the button had, before any mapping, when it went down.
    std::uint32_t dragButton_ = 0;
    /// The server's time of the last event, counted on where its 32 bits wrap.
    std::int64_t milliseconds_ = 0;
    Subscription events_;
};

} // namespace kestrun
