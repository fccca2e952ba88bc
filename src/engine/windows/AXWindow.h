#pragma once

#include "core/geometry/Rect.h"
#include "platform/Element.h"

#include <compare>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace kestrun {

class Accessibility;
class Scheduler;
struct WindowFrame;

/// A window of another application. It remembers nothing: every question goes to the desktop, and a window
/// that is gone has no frame and no title, and answers false to the rest.
class AXWindow {
public:
    AXWindow(Accessibility& accessibility, Element element, Pid pid)
        : accessibility_(&accessibility), element_(element), pid_(pid) {}

    Element element() const { return element_; }
    Pid pid() const { return pid_; }

    bool operator==(const AXWindow& other) const { return element_ == other.element_ && pid_ == other.pid_; }
    std::strong_ordering operator<=>(const AXWindow& other) const {
        return std::tie(element_, pid_) <=> std::tie(other.element_, other.pid_);
    }

    std::optional<Rect> frame() const;
    /// The smallest frame that the window says it accepts; none when it doesn't say.
    std::optional<Size> minimumSize() const;
    std::optional<std::string> title() const;
    bool isMinimized() const;
    bool isFullScreen() const;

    /// A document window, or a dialog that can be minimised and resized like one.
    bool isStandard() const;

    /// Asks for the frame and does not check that the window took it.
    void setFrame(const Rect& frame) const;

    /// The same for several windows, with no read between the writes: the desktop is waited for only once.
    static void setFrames(const std::vector<WindowFrame>& frames);

    /// Puts the window on top and makes it its application's focused window.
    void raise() const;

    /// Asks for a minimised window to come back, without waiting for it.
    void unminimize() const { unminimize({*this}); }
    static void unminimize(std::vector<AXWindow> windows);

    /// Brings a minimised window back and waits for it, blocking for up to 650 ms.
    void restoreFromMinimized(Scheduler& scheduler) const;

private:
    Accessibility* accessibility_;
    Element element_;
    Pid pid_;
};

/// A window with a frame that it has, had or is to get.
struct WindowFrame {
    AXWindow window;
    Rect frame;
    bool operator==(const WindowFrame&) const = default;
};

/// Pairs windows and frames in order, as far as the shorter list goes.
std::vector<WindowFrame> paired(const std::vector<AXWindow>& windows, const std::vector<Rect>& frames);

} // namespace kestrun
