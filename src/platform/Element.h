#pragma once

#include <compare>
#include <cstdint>

namespace kestrun {

using Pid = std::int32_t;

/// Names an application or a piece of one. It holds no state, and may outlive what it names.
struct Element {
    enum class Kind { application, window, minimizeButton };

    Kind kind = Kind::window;
    /// The process id of an application; otherwise the window system's id of the window.
    std::uint32_t id = 0;

    static Element application(Pid pid) { return {Kind::application, static_cast<std::uint32_t>(pid)}; }
    static Element window(std::uint32_t id) { return {Kind::window, id}; }

    auto operator<=>(const Element&) const = default;
};

} // namespace kestrun
