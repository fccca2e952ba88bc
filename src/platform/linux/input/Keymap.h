#pragma once

#include "platform/Modifiers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

struct xkb_keymap;

namespace kestrun {

/// What the keys meant at one moment. Masks are those of the core protocol.
class Keymap {
public:
    /// That of the core keyboard on its active layout; null when the server doesn't give it.
    static std::unique_ptr<Keymap> fetch(xcb_connection_t* xcb);

    Keymap(xkb_keymap* keymap, std::uint32_t activeLayout);

    std::optional<std::int64_t> keyCode(std::uint32_t scanCode) const;
    std::optional<std::string> character(std::int64_t keyCode) const;

    /// Several where keys have been remapped to the same function.
    std::vector<xcb_keycode_t> scanCodes(std::int64_t keyCode) const;

    /// None when no key gives one of the modifiers.
    std::optional<std::uint16_t> mask(Modifiers modifiers) const;

    /// The bits that CapsLock, NumLock and ScrollLock leave set.
    std::uint16_t lockMask() const { return lockMask_; }

private:
    struct Key {
        xcb_keycode_t scanCode;
        std::int64_t keyCode;
        /// The modifier bits that pressing it sets.
        std::uint16_t mask;
        std::string character;
    };

    std::vector<Key> keys_;
    std::uint16_t lockMask_ = XCB_MOD_MASK_LOCK;
};

} // namespace kestrun
