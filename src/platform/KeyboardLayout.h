#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kestrun {

/// Connects Kestrun's key codes, which name positions on the keyboard, with the keyboard in use.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;

    /// What the key types without modifiers on the current layout, or on the first one with Latin letters.
    virtual std::optional<std::string> character(std::int64_t keyCode) = 0;

    /// Our code for the scan code of a key event; none for a key that we have no code for. A key that acts
    /// as a modifier has that modifier's code, wherever it lies.
    virtual std::optional<std::int64_t> keyCode(std::uint32_t scanCode) = 0;
};

} // namespace kestrun
