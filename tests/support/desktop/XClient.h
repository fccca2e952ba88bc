#pragma once

#include "core/geometry/Rect.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace kestrun {

using WindowID = xcb_window_t;

/// A plain, synchronous X client. It shares no code with the platform layer, so that each checks the other.
class XClient {
public:
    using Numbers = std::vector<std::uint32_t>;

    XClient();

    xcb_connection_t* xcb() const { return connection_.get(); }
    WindowID root() const;
    xcb_atom_t atom(std::string_view name) const;

    /// Empty when the property or the window is missing.
    Numbers numbers(WindowID window, std::string_view property) const;
    std::string text(WindowID window, std::string_view property) const;
    void setNumbers(WindowID window, std::string_view property, std::string_view type,
                    const Numbers& values) const;
    void setText(WindowID window, std::string_view property, std::string_view type,
                 std::string_view text) const;

    /// The window's own area in root pixels; empty when it is gone.
    Rect area(WindowID window) const;
    bool isViewable(WindowID window) const;
    /// What the screen shows at a point of the root, as 0xRRGGBB.
    std::uint32_t pixel(Point point) const;
    std::vector<WindowID> children(WindowID window) const;
    /// Its ancestor among the root's children.
    WindowID topLevel(WindowID window) const;
    WindowID inputFocus() const;
    bool hasOwner(std::string_view selection) const;

    /// Sends the window manager a message about a window.
    void request(WindowID window, std::string_view message, const Numbers& data) const;

    /// Returns once the server has handled everything sent so far.
    void sync() const;

private:
    std::string bytes(WindowID window, std::string_view property, int format) const;

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

} // namespace kestrun
