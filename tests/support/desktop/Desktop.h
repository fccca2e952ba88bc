#pragma once

#include "support/PrintGeometry.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"
#include "support/desktop/PrivateDisplay.h"
#include "support/desktop/TestWindow.h"
#include "support/desktop/WindowManagerProcess.h"

#include <map>

namespace kestrun {

/// A whole private desktop with a real window manager. All geometry is in root pixels. What changes something
/// returns once the change has been made, and throws when it isn't.
class Desktop {
public:
    struct Monitor {
        std::string name;
        Rect frame;
    };

    explicit Desktop(Size pixels = {1920, 1080});

    const TempDir& home() const { return display_.home(); }
    const XClient& x() const { return x_; }
    ChildProcess& server() { return display_.server(); }
    WindowManagerProcess& windowManager() { return windowManager_; }
    bool hasCompositor() const { return x_.hasOwner("_NET_WM_CM_S0"); }

    /// Replaces the monitors; the first is the primary one.
    void setMonitors(const std::vector<Monitor>& monitors);
    void screenshot(const std::filesystem::path& png) const;

    // Programs

    /// Starts a program, such as {"xlogo"}, and gives its first window. It runs until the desktop ends.
    WindowID launch(const ChildProcess::Arguments& command);
    /// The program behind a window that `launch` gave.
    ChildProcess& process(WindowID window) { return *programs_.at(window); }
    void quit(WindowID window);
    /// Returns once the program behind the window has heard of everything that happened to the window so far,
    /// and the window manager has carried out whatever the program asked for before that. A program that
    /// doesn't answer pings is taken to have heard.
    void awaitProgram(WindowID window) const;

    // Looking

    /// What the eye sees of the window: with its decoration, without its shadow. Empty when it is gone.
    Rect frame(WindowID window) const;
    /// A spot on the title bar that is free of buttons.
    Point titleBar(WindowID window) const;
    /// Whether a press would go to this window or to its decoration.
    bool isUnderPointer(WindowID window) const;
    WindowID activeWindow() const;
    /// The managed windows, front to back.
    std::vector<WindowID> stacking() const;
    /// `state` is the end of a _NET_WM_STATE name, such as "HIDDEN" or "MAXIMIZED_VERT".
    bool hasState(WindowID window, std::string_view state) const;

    /// The window on screen with this WM_WINDOW_ROLE, managed or not.
    std::optional<WindowID> findByRole(std::string_view role) const;
    bool shows(std::string_view role) const { return findByRole(role).has_value(); }
    WindowID waitForRole(std::string_view role) const;

    // Acting as the user would through the window manager

    /// Returns once the corner is there and the program has heard of it; the window may have its own ideas
    /// about the size.
    void place(WindowID window, const Rect& frame);
    /// Presses on the title bar and moves a little, until the window follows. The button stays down.
    /// `afterPress` runs while the pointer and the window are still where they were.
    void startDragging(
        WindowID window, const std::function<void()>& afterPress = [] {});
    void activate(WindowID window);
    void minimize(WindowID window);
    void maximize(WindowID window);
    void addState(WindowID window, std::string_view state);
    void switchToDesktop(std::uint32_t number);

private:
    /// Left, right, top and bottom.
    std::array<double, 4> extents(WindowID window, std::string_view property) const;

    PrivateDisplay display_;
    XClient x_;
    WindowManagerProcess windowManager_;
    std::vector<Monitor> monitors_;
    std::map<WindowID, std::unique_ptr<ChildProcess>> programs_;
};

} // namespace kestrun
