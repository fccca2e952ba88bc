#pragma once

#include "engine/windows/AXWindow.h"
#include "platform/Accessibility.h"
#include "platform/Applications.h"
#include "platform/Delays.h"

#include <deque>
#include <map>

namespace kestrun {

/// A program on the fake desktop. Tests change the fields as they please.
struct FakeApp : RunningApplication {
    bool isObservable = true;
    bool enhancedUserInterface = false;
    std::optional<Element> focusedWindow;
    bool hasQuit = false;
};

/// A window on the fake desktop. Tests change the fields as they please; setting `frame` is the user moving
/// it.
struct FakeWindow {
    AXWindow handle;
    Rect frame;
    std::string title;
    std::string subrole{AX::standardWindowSubrole};
    /// Brought back by the code under test, it also gets the focus, as window managers do.
    bool minimized = false;
    bool fullScreen = false;
    bool hasMinimizeButton = true;
    bool resizable = true;
    bool movable = true;
    Size minimumSize;
    /// Whether it tells its minimum size, as X programs do; it keeps to it either way.
    bool publishesMinimumSize = false;
    Size maximumSize{1e6, 1e6};
    /// So many of the next writes have no effect. Setting a frame takes four.
    int writesToIgnore = 0;
    /// The writes that it received.
    int writes = 0;
    bool closed = false;

    operator AXWindow() const { return handle; }
    Pid pid() const { return handle.pid(); }
};

/// Applications and their windows, with stacking and focus. What it hands out stays valid as long as it does.
///
/// What a test does is announced at once. What the code under test causes is announced when the clock is next
/// turned, as it would be from the event loop.
class FakeWindowSystem : public Accessibility, public Applications {
public:
    explicit FakeWindowSystem(Scheduler& scheduler) : eventLoop_(scheduler) {}

    /// The running application of this name, started if need be. "Editor" is "org.example.Editor".
    FakeApp& app(const std::string& name);
    /// Starts an application, also when one like it runs already.
    FakeApp& addApp(std::optional<std::string> name, std::optional<std::string> bundleID);
    /// Starts one more process of the application of this name, as some programs do for each window.
    FakeApp& addProcess(const std::string& name) { return addApp(name, "org.example." + name); }
    /// This program, for giving it a window.
    FakeApp& ownApp();
    void quit(FakeApp& app);

    /// Opens a window on top of the others, with the focus and with its application in front.
    FakeWindow& addWindow(FakeApp& app, Rect frame = defaultFrame, std::string title = {});
    FakeWindow& addWindow(const std::string& appName, Rect frame = defaultFrame, std::string title = {});
    void close(FakeWindow& window);

    /// The user clicks on the window.
    void focus(FakeWindow& window);

    /// The open windows, front to back.
    std::vector<AXWindow> stacking() const;
    bool isObserved(Pid pid, Notification notification) const;

    bool trusted = true;
    /// Counts the attribute reads and writes.
    int reads = 0;
    int writes = 0;
    /// Counts the reads that came straight after a write, each of which waits for a real window manager.
    int fences = 0;

    bool confirmWrites() override { return true; }
    bool isTrusted() override { return trusted; }
    bool isSizeSettable(Element window) override;
    void raise(Element window) override;
    std::optional<Pid> pid(Element element) override;
    std::optional<Element> windowAt(Point point) override;
    std::vector<Element> onScreenWindows() override;
    Subscription observe(Pid pid, Notification notification, std::function<void(Element)> handler) override;

    Pid ownPid() const override { return 1; }
    std::vector<RunningApplication> running() override;
    std::optional<RunningApplication> withPid(Pid pid) override;
    std::optional<RunningApplication> frontmost() override;
    void activate(Pid pid) override;

protected:
    AttributeValue read(Element element, std::string_view attribute) override;
    void write(Element element, std::string_view attribute, AttributeValue value) override;

private:
    static constexpr Rect defaultFrame{100, 100, 600, 400};

    FakeApp* findApp(Pid pid);
    FakeWindow* findWindow(Element element);
    AttributeValue readApp(const FakeApp& app, std::string_view attribute) const;
    /// These two answer whether the focus or the front application changed.
    bool putOnTop(FakeWindow& window);
    bool putInFront(Pid pid);
    void notify(Notification notification, const AXWindow& window);

    std::deque<FakeApp> apps_;
    /// In the order of their elements' ids, which start at 1.
    std::deque<FakeWindow> windows_;
    std::deque<FakeWindow*> stacking_;
    Pid frontPid_ = 0;
    bool hasQueuedWrites_ = false;
    std::map<std::pair<Pid, Notification>, Signal<Element>> observers_;
    Delays eventLoop_;
};

} // namespace kestrun
