#pragma once

#include "core/geometry/Rect.h"
#include "platform/Element.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrun {

/// `std::monostate` is an attribute that could not be read.
using AttributeValue =
    std::variant<std::monostate, bool, std::string, Point, Size, Element, std::vector<Element>>;

/// An attribute's name, together with the type of its value.
template <typename Value>
struct Attribute {
    std::string_view name;
};

namespace AX {

// Of a window. Position and size are those of the frame that the eye sees.
inline constexpr Attribute<std::string> role{"AXRole"};
inline constexpr Attribute<std::string> subrole{"AXSubrole"};
inline constexpr Attribute<std::string> title{"AXTitle"};
inline constexpr Attribute<Point> position{"AXPosition"};
inline constexpr Attribute<Size> size{"AXSize"};
/// The smallest frame that the window itself says it accepts, decoration included.
inline constexpr Attribute<Size> minimumSize{"AXMinimumSize"};
inline constexpr Attribute<bool> minimized{"AXMinimized"};
inline constexpr Attribute<bool> fullScreen{"AXFullScreen"};
inline constexpr Attribute<Element> minimizeButton{"AXMinimizeButton"};

// Of an application.
inline constexpr Attribute<std::vector<Element>> windows{"AXWindows"};
inline constexpr Attribute<Element> focusedWindow{"AXFocusedWindow"};
/// Set by assistive software on desktops where it slows window moves down. X11 has no such switch.
inline constexpr Attribute<bool> enhancedUserInterface{"AXEnhancedUserInterface"};

// Values of `role` and `subrole`.
inline constexpr std::string_view windowRole = "AXWindow";
inline constexpr std::string_view standardWindowSubrole = "AXStandardWindow";
inline constexpr std::string_view dialogSubrole = "AXDialog";
inline constexpr std::string_view otherSubrole = "AXUnknown";

} // namespace AX
} // namespace kestrun
