#pragma once

#include "platform/Element.h"
#include "platform/linux/clients/Margins.h"
#include "platform/linux/clients/SizeHints.h"
#include "platform/linux/screens/Strut.h"
#include "platform/linux/services/DesktopEntries.h"

#include <xcb/xproto.h>

namespace kestrun {

/// What is known of a window that the window manager manages. All geometry is in root pixels.
struct ClientWindow {
    /// Furniture is a dock or the desktop's background.
    enum class Kind { normal, dialog, furniture, other };

    xcb_window_t id = XCB_NONE;
    /// Its ancestor among the root's children: the decoration, or the window itself.
    xcb_window_t topLevel = XCB_NONE;
    Pid pid = 0;
    DesktopEntries::WindowIdentity identity;
    std::optional<std::string> title;
    Kind kind = Kind::normal;
    /// None when it is on all of them.
    std::optional<std::uint32_t> desktop;

    bool isMinimized = false;
    bool isFullScreen = false;
    /// In either direction, which is also how window managers mark their own tiling.
    bool isMaximized = false;
    bool isShaded = false;
    bool allowsMinimizing = true;
    bool allowsResizing = true;

    /// The client's own area.
    Rect content;
    /// What the window manager draws around the content.
    Margins decoration;
    /// The invisible rim inside the content of a window that draws its own frame.
    Margins shadow;
    bool hasHadShadow = false;
    SizeHints sizeHints;
    std::vector<Strut> struts;

    bool isOrdinary() const { return kind == Kind::normal || kind == Kind::dialog; }
    Rect visibleFrame() const { return visibleFrame(content); }
    /// What the eye would see of the window around this content.
    Rect visibleFrame(const Rect& around) const { return shadow.inside(decoration.around(around)); }
};

} // namespace kestrun
