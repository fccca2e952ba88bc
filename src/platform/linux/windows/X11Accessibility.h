/*
 * Declares the X11 side of the accessibility interface, which turns reads and writes of named
 * attributes into lookups in the client list and requests to the window manager.
 */
#pragma once

#include "platform/Accessibility.h"
#include "platform/linux/windows/FocusTracker.h"
#include "platform/linux/windows/WindowMover.h"

namespace kestrun {

/// The window manager's clients, by attribute.
class X11Accessibility final : public Accessibility {
public:
    X11Accessibility(X11Connection& x11, WindowManager& windowManager, ClientList& clients,
                     FocusTracker& focus, X11Screens& screens, Scheduler& scheduler);

    bool isTrusted() override;
    bool confirmWrites() override;
    bool isSizeSettable(Element window) override;
    void raise(Element window) override;
    std::optional<Pid> pid(Element element) override;
    std::optional<Element> windowAt(Point point) override;
    std::vector<Element> onScreenWindows() override;
    Subscription observe(Pid pid, Notification notification, std::function<void(Element)> handler) override;

private:
    // Reading an attribute of a window may wait for the window manager, since it settles that
    // window's queued changes first.
    AttributeValue read(Element element, std::string_view attribute) override;
    // Returns before the change is carried out; confirmWrites() tells whether the window manager
    // has caught up.
    void write(Element element, std::string_view attribute, AttributeValue value) override;

    AttributeValue readApplication(Pid pid, std::string_view attribute);
    AttributeValue readWindow(Element window, std::string_view attribute);

    /// Null unless the element is a window on the current desktop.
    const ClientWindow* client(Element element);

    X11Connection& x11_;
    WindowManager& windowManager_;
    ClientList& clients_;
    FocusTracker& focus_;
    X11Screens& screens_;
    // Holds the queued changes, so moves and resizes must go through this one object for reads to
    // see them.
    WindowMover mover_;
    // Declared last and so destroyed first, while the members above still exist.
    Subscription windowManagerChanges_;
};

} // namespace kestrun
