#pragma once

#include "core/base/Signal.h"
#include "platform/KeyboardLayout.h"

#include <memory>
#include <xcb/xcb.h>

namespace kestrun {

class Keymap;
class X11Connection;

/// The X server's keymap, followed as the user switches layouts or remaps keys.
class X11KeyboardLayout final : public KeyboardLayout {
public:
    explicit X11KeyboardLayout(X11Connection& x11);
    ~X11KeyboardLayout() override;

    std::optional<std::string> character(std::int64_t keyCode) override;
    std::optional<std::int64_t> keyCode(std::uint32_t scanCode) override;

    /// Null when the server has no XKB. Good until control returns to the event loop.
    const Keymap* keymap();

    /// The keymap may be a different one now.
    Signal<> changed;

private:
    void handle(const xcb_generic_event_t& event);

    X11Connection& x11_;
    std::optional<std::uint8_t> xkbEventType_;
    /// Fetched when first needed after a change.
    std::unique_ptr<Keymap> keymap_;
    Subscription events_;
};

} // namespace kestrun
