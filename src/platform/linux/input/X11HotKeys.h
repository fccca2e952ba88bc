#pragma once

#include "platform/HotKeys.h"
#include "platform/linux/input/RawInput.h"

#include <list>
#include <vector>

namespace kestrun {

class X11KeyboardLayout;

/// Hot keys as passive grabs on the root window, moved along when the keymap changes. Statuses are X error
/// codes: `XCB_ACCESS` for a combination that is taken, `XCB_VALUE` for one that this keyboard can't give.
/// Registrations must not outlive this object.
class X11HotKeys final : public HotKeys {
public:
    /// `layout` must use the same connection, so that keymap changes and key presses arrive in order.
    X11HotKeys(X11Connection& x11, X11KeyboardLayout& layout);

    int installHandler() override;
    Registration registerKey(std::int64_t keyCode, Modifiers modifiers,
                             std::function<void()> action) override;

private:
    struct Grab {
        xcb_keycode_t scanCode;
        std::uint16_t mask;
        bool operator==(const Grab&) const = default;
    };

    struct Binding {
        std::int64_t keyCode;
        Modifiers modifiers;
        std::function<void()> action;
        /// Those that it holds now.
        std::vector<Grab> grabs;
    };

    std::vector<Grab> grabsFor(const Binding& binding);
    const Binding* holderOf(Grab grab) const;

    /// Takes all the grabs that the binding needs, or none. Gives 0 or the error code.
    int acquire(Binding& binding);
    void release(Binding& binding);
    void followKeymap();

    void handle(const xcb_generic_event_t& event);
    void pressed(const xcb_key_press_event_t& event);
    void released(std::uint32_t scanCode);

    X11Connection& x11_;
    X11KeyboardLayout& layout_;
    RawInput rawInput_;
    std::list<Binding> bindings_;
    /// The keys that have fired and are still down; further presses of them are auto-repeat.
    std::vector<std::uint32_t> heldKeys_;
    Subscription events_;
    Subscription keymapChanges_;
};

} // namespace kestrun
