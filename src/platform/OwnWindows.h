#pragma once

#include "core/base/Signal.h"
#include "core/geometry/Rect.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrun {

/// What Kestrun's own windows need of the desktop beyond what the toolkit offers.
class OwnWindows {
public:
    using Handle = std::uintptr_t;

    virtual ~OwnWindows() = default;

    /// The name by which users' compositor rules know the window.
    virtual void setRole(Handle window, std::string_view role) = 0;

    /// Shows the window on every virtual desktop. Call it each time the window has been shown.
    virtual void joinAllDesktops(Handle window) = 0;

    /// While the result is kept, the window's having the keyboard leaves the front application as it was.
    /// When the window hides, the keyboard goes back to the window of ours that it took it from, if that is
    /// still shown, and otherwise to that application.
    virtual Subscription makeNonActivating(Handle window) = 0;

    /// Raises a window that is, or is about to be, on screen and gives it the keyboard.
    virtual void focus(Handle window) = 0;

    /// Without a compositor, translucent pixels turn black.
    virtual bool hasCompositor() = 0;
    /// Whether the desktop blurs what lies behind a window where the window asks for it. Few do; elsewhere
    /// what lies behind shows through sharp.
    virtual bool blursBehind() = 0;
    /// After `hasCompositor` or `blursBehind` has changed.
    Signal<> compositorChanged;

    /// Whether a tray is there to take the program's icon, of either kind that the toolkit docks into.
    virtual bool hasTray() = 0;

    /// Asks for the blur behind these rectangles, in the window's own device pixels from its top-left
    /// corner; none asks for no blur. The request lasts as long as the window and waits for a desktop that
    /// blurs.
    virtual void setBlurRegion(Handle window, std::span<const Rect> region) = 0;
};

} // namespace kestrun
