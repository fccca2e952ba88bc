/*
 * Answers questions about windows and applications from the client list and the focus tracker, and
 * passes changes on to a window mover that it owns. A write only queues its change there. Reading
 * a window settles that window's changes first, while the hit test, the on-screen list and the
 * confirmation of writes settle those of all windows, so answers take earlier writes into account.
 * Attribute reads of a window go through one lookup that refreshes the client list and leaves out
 * other desktops; an attribute that has no answer reads as an empty value.
 */
#include "platform/linux/windows/X11Accessibility.h"

#include "platform/linux/windows/HitTest.h"

#include <algorithm>

namespace kestrun {
namespace {

std::string_view subrole(const ClientWindow& client) {
    switch (client.kind) {
    case ClientWindow::Kind::normal: return AX::standardWindowSubrole;
    case ClientWindow::Kind::dialog: return AX::dialogSubrole;
    default: return AX::otherSubrole;
    }
}

} // namespace

X11Accessibility::X11Accessibility(X11Connection& x11, WindowManager& windowManager, ClientList& clients,
                                   FocusTracker& focus, X11Screens& screens, Scheduler& scheduler)
    : x11_(x11), windowManager_(windowManager), clients_(clients), focus_(focus), screens_(screens),
      mover_(x11, windowManager, clients, screens, scheduler),
      windowManagerChanges_(windowManager.changed.connect([this] { trustChanged.emit(); })) {}

bool X11Accessibility::isTrusted() {
    return windowManager_.isRunning();
}

// The order matters: settling hands over what is still queued, so that the fence in catchUp()
// follows it. catchUp() also returns true when no window manager runs, and the second test keeps
// that from counting as confirmation.
bool X11Accessibility::confirmWrites() {
    mover_.settleAll();
    return windowManager_.catchUp() && windowManager_.isRunning();
}

// Fixed size hints outweigh the rest: a maximised window whose hints fix its size still gives
// false.
bool X11Accessibility::isSizeSettable(Element window) {
    const auto* found = client(window);
    // A maximised window is withheld the action only for as long as it is maximised.
    return found && !found->sizeHints.isFixed() && (found->allowsResizing || found->isMaximized);
}

void X11Accessibility::raise(Element window) {
    if (client(window)) focus_.activate(window.id);
}

std::optional<Pid> X11Accessibility::pid(Element element) {
    // An application element carries the process id itself as its id, so there is no window to
    // look up.
    if (element.kind == Element::Kind::application) return static_cast<Pid>(element.id);
    clients_.refresh();
    // Looks in the list directly instead of through client(), so a window on another desktop still
    // yields its process.
    if (const auto* found = clients_.find(element.id)) return found->pid;
    // Menus and some panels of ours bypass the window manager.
    return x11_.property(element.id, "_NET_WM_PID").value(XCB_ATOM_CARDINAL);
}

std::optional<Element> X11Accessibility::windowAt(Point point) {
    mover_.settleAll();
    // The hit test works in pixels and the caller in points, hence the conversion on the way in.
    const auto window = hitTest(x11_, clients_, screens_.coordinateSpace().toPixels(point));
    if (!window) return std::nullopt;
    return Element::window(*window);
}

std::vector<Element> X11Accessibility::onScreenWindows() {
    mover_.settleAll();
    clients_.refresh();
    std::vector<Element> windows;
    // The result keeps the stacking order, frontmost first.
    for (const auto* client : clients_.frontToBack())
        if (client->isOrdinary() && clients_.isOnScreen(*client))
            windows.push_back(Element::window(client->id));
    return windows;
}

Subscription X11Accessibility::observe(Pid pid, Notification notification,
                                       std::function<void(Element)> handler) {
    // Any notification other than windowCreated is served by the change of the front window.
    const auto& signal =
        notification == Notification::windowCreated ? clients_.appeared : focus_.frontChanged;
    // The signal covers the windows of all processes, so each call is filtered by the pid that the
    // list holds at that moment. A window that the list doesn't have is passed over in silence.
    return signal.connect([this, pid, handler = std::move(handler)](xcb_window_t window) {
        if (const auto* client = clients_.find(window); client && client->pid == pid)
            handler(Element::window(window));
    });
}

AttributeValue X11Accessibility::read(Element element, std::string_view attribute) {
    if (element.kind == Element::Kind::application)
        return readApplication(static_cast<Pid>(element.id), attribute);
    // Elements of other kinds, such as a minimise button, come this way too and read as empty,
    // because client() turns them away.
    return readWindow(element, attribute);
}

void X11Accessibility::write(Element element, std::string_view attribute, AttributeValue value) {
    if (element.kind != Element::Kind::window) return;
    // The value must hold the type that belongs to the attribute, or std::get throws
    // std::bad_variant_access.
    if (attribute == AX::position.name) mover_.setPosition(element.id, std::get<Point>(value));
    if (attribute == AX::size.name) mover_.setSize(element.id, std::get<Size>(value));
    if (attribute != AX::minimized.name) return;
    // A request for the state that the window is already in is dropped, as is one for a window
    // that client() doesn't find.
    if (const auto* found = client(element); found && found->isMinimized != std::get<bool>(value))
        mover_.setMinimized(element.id, std::get<bool>(value));
}

AttributeValue X11Accessibility::readApplication(Pid pid, std::string_view attribute) {
    if (attribute == AX::focusedWindow.name) {
        // Without a focused window this falls through to the empty value at the end.
        if (const auto* focused = focus_.focusedWindow(pid)) return Element::window(focused->id);
    } else if (attribute == AX::windows.name) {
        clients_.refresh();
        std::vector<Element> windows;
        for (const auto* client : clients_.ownedBy(pid))
            if (clients_.isOnCurrentDesktop(*client)) windows.push_back(Element::window(client->id));
        return windows;
    }
    return {};
}

AttributeValue X11Accessibility::readWindow(Element window, std::string_view attribute) {
    // Settling has to come before client(), whose refresh then picks up the frame that resulted
    // from the change.
    const bool isSettled = mover_.settle(window.id);
    const auto space = screens_.coordinateSpace();
    const auto* found = client(window);
    if (!found) return {};

    if (attribute == AX::position.name || attribute == AX::size.name) {
        // The old frame would pass for a refusal, and teach a minimum size that the window doesn't have.
        if (!isSettled) return {};
        const Rect frame = space.toPoints(found->visibleFrame());
        return attribute == AX::position.name ? AttributeValue(frame.origin()) : frame.size();
    }
    if (attribute == AX::minimumSize.name) {
        // The program names the least size of its content, which the decoration then surrounds. A program
        // that names none may still draw an invisible rim wider than that.
        const auto& hints = found->sizeHints;
        // With a minimum of 0 by 0, no decoration and an invisible rim of 10 pixels on each side,
        // the visible frame would be -20 wide, which the next step cuts to 0.
        const Rect least =
            space.toPoints(found->visibleFrame(pixelRect(0, 0, hints.width.minimum, hints.height.minimum)));
        return Size{std::max(0.0, least.width), std::max(0.0, least.height)};
    }
    if (attribute == AX::role.name) return std::string(AX::windowRole);
    if (attribute == AX::subrole.name) return std::string(subrole(*found));
    if (attribute == AX::minimized.name) return found->isMinimized;
    if (attribute == AX::fullScreen.name) return found->isFullScreen;
    if (attribute == AX::title.name && found->title) return *found->title;
    // The button borrows its window's id and differs only in kind, so pid() can still find its
    // process.
    if (attribute == AX::minimizeButton.name && found->allowsMinimizing)
        return Element{Element::Kind::minimizeButton, window.id};
    return {};
}

const ClientWindow* X11Accessibility::client(Element element) {
    if (element.kind != Element::Kind::window) return nullptr;
    clients_.refresh();
    const auto* found = clients_.find(element.id);
    return found && clients_.isOnCurrentDesktop(*found) ? found : nullptr;
}

} // namespace kestrun
