/*
 * Keeps applications, windows, stacking and focus in memory and answers the accessibility calls
 * from them. Quitting and closing only mark an entry, so the ids, references and captured pointers
 * into both deques stay valid. Reads and writes find their window or application by element and
 * are counted on the way. Calls made by a test emit their signals directly, while raise(),
 * activate() and a window brought back by write() change the state or queue the work and announce
 * it through eventLoop_.
 */
#include "support/FakeWindowSystem.h"

#include <algorithm>

namespace kestrun {

namespace {

AttributeValue readWindow(const FakeWindow& window, std::string_view attribute) {
    if (attribute == AX::role.name) return std::string(AX::windowRole);
    if (attribute == AX::subrole.name) return window.subrole;
    if (attribute == AX::title.name) return window.title;
    if (attribute == AX::position.name) return window.frame.origin();
    if (attribute == AX::size.name) return window.frame.size();
    // A window that keeps its minimum size to itself gives the empty value here, though writes are
    // still held to it.
    if (attribute == AX::minimumSize.name && window.publishesMinimumSize) return window.minimumSize;
    if (attribute == AX::minimized.name) return window.minimized;
    if (attribute == AX::fullScreen.name) return window.fullScreen;
    if (attribute == AX::minimizeButton.name && window.hasMinimizeButton)
        return Element{Element::Kind::minimizeButton, window.handle.element().id};
    return {};
}

// A write that is ignored still counts. Sizes are clamped as a window manager would do: asking for
// a width of 600 with a minimum of 800 gives 800. The minimum must not exceed the maximum, which
// std::clamp requires.
void writeWindow(FakeWindow& window, std::string_view attribute, const AttributeValue& value) {
    ++window.writes;
    if (window.writesToIgnore > 0) {
        --window.writesToIgnore;
    } else if (attribute == AX::minimized.name) {
        window.minimized = std::get<bool>(value);
    } else if (attribute == AX::position.name && window.movable) {
        window.frame = Rect::from(std::get<Point>(value), window.frame.size());
    } else if (attribute == AX::size.name && window.resizable) {
        const Size size = std::get<Size>(value);
        window.frame.width = std::clamp(size.width, window.minimumSize.width, window.maximumSize.width);
        window.frame.height = std::clamp(size.height, window.minimumSize.height, window.maximumSize.height);
    }
}

} // namespace

FakeApp& FakeWindowSystem::app(const std::string& name) {
    for (auto& app : apps_)
        if (app.name == name && !app.hasQuit) return app;
    return addApp(name, "org.example." + name);
}

FakeApp& FakeWindowSystem::addApp(std::optional<std::string> name, std::optional<std::string> bundleID) {
    // Applications that quit stay in the list, so its size keeps growing and no process id is
    // given out twice.
    const auto pid = static_cast<Pid>(100 + apps_.size());
    auto& app = apps_.emplace_back(FakeApp{{pid, std::move(bundleID), std::move(name)}});
    launched.emit();
    return app;
}

FakeApp& FakeWindowSystem::ownApp() {
    if (auto* own = findApp(ownPid())) return *own;
    return apps_.emplace_back(FakeApp{{ownPid(), "kestrun", "Kestrun"}});
}

void FakeWindowSystem::quit(FakeApp& app) {
    // Marked first, so that close() no longer finds the application and does not pass its focus
    // from one closing window to the next. frontPid_ stays as it is, and frontmost() answers
    // nothing until another application comes forward.
    app.hasQuit = true;
    for (auto& window : windows_)
        if (window.pid() == app.pid) close(window);
    terminated.emit();
}

FakeWindow& FakeWindowSystem::addWindow(FakeApp& app, Rect frame, std::string title) {
    // The id is the index plus one, which findWindow() relies on; 0 stands for no window.
    const auto element = Element::window(static_cast<std::uint32_t>(windows_.size() + 1));
    auto& window = windows_.emplace_back(FakeWindow{{*this, element, app.pid}, frame, std::move(title)});
    // The application must still be running, since putOnTop() looks it up without a check.
    // Listeners hear of the focus before they hear that the window was created.
    focus(window);
    notify(Notification::windowCreated, window);
    return window;
}

FakeWindow& FakeWindowSystem::addWindow(const std::string& appName, Rect frame, std::string title) {
    return addWindow(app(appName), frame, std::move(title));
}

void FakeWindowSystem::close(FakeWindow& window) {
    window.closed = true;
    std::erase(stacking_, &window);

    auto* app = findApp(window.pid());
    // Closing a window without the focus changes no focus, and neither does closing the windows of
    // an application that has quit.
    if (!app || app->focusedWindow != window.handle.element()) return;
    app->focusedWindow.reset();
    // The focus passes to the frontmost remaining window of the same application, even a minimized
    // one.
    const auto next = std::ranges::find(stacking_, app->pid, &FakeWindow::pid);
    if (next == stacking_.end()) return;
    app->focusedWindow = (*next)->handle.element();
    notify(Notification::focusedWindowChanged, **next);
}

void FakeWindowSystem::focus(FakeWindow& window) {
    // Both changes are made before either signal, so a listener of activated already reads the new
    // focused window. A click on the window that has the focus in the front application announces
    // nothing.
    const bool focusMoved = putOnTop(window);
    if (putInFront(window.pid())) activated.emit();
    if (focusMoved) notify(Notification::focusedWindowChanged, window);
}

std::vector<AXWindow> FakeWindowSystem::stacking() const {
    std::vector<AXWindow> handles;
    for (const auto* window : stacking_) handles.push_back(window->handle);
    return handles;
}

bool FakeWindowSystem::isObserved(Pid pid, Notification notification) const {
    const auto found = observers_.find({pid, notification});
    // notify() creates an entry even when nobody listens, so the signal itself has to be asked.
    return found != observers_.end() && !found->second.empty();
}

bool FakeWindowSystem::isSizeSettable(Element window) {
    const auto* found = findWindow(window);
    return found && found->resizable;
}

void FakeWindowSystem::raise(Element window) {
    auto* found = findWindow(window);
    // The stacking changes now, the announcement waits for the clock. Raising does not bring the
    // application to the front.
    if (found && putOnTop(*found))
        eventLoop_.after(0, [this, found] { notify(Notification::focusedWindowChanged, *found); });
}

std::optional<Pid> FakeWindowSystem::pid(Element element) {
    // The id of an application element is its process id, given back without checking that it
    // runs.
    if (element.kind == Element::Kind::application) return static_cast<Pid>(element.id);
    if (const auto* window = findWindow(element)) return window->pid();
    return std::nullopt;
}

std::optional<Element> FakeWindowSystem::windowAt(Point point) {
    for (const auto* window : stacking_)
        if (trusted && !window->minimized && window->frame.contains(point)) return window->handle.element();
    return std::nullopt;
}

std::vector<Element> FakeWindowSystem::onScreenWindows() {
    std::vector<Element> shown;
    for (const auto* window : stacking_)
        if (!window->minimized) shown.push_back(window->handle.element());
    return shown;
}

Subscription FakeWindowSystem::observe(Pid pid, Notification notification,
                                       std::function<void(Element)> handler) {
    const auto* app = findApp(pid);
    if (!trusted || !app || !app->isObservable) return {};
    return observers_[{pid, notification}].connect(std::move(handler));
}

std::vector<RunningApplication> FakeWindowSystem::running() {
    std::vector<RunningApplication> all;
    for (const auto& app : apps_)
        if (!app.hasQuit) all.push_back(app);
    return all;
}

std::optional<RunningApplication> FakeWindowSystem::withPid(Pid pid) {
    if (const auto* app = findApp(pid)) return *app;
    return std::nullopt;
}

std::optional<RunningApplication> FakeWindowSystem::frontmost() {
    return withPid(frontPid_);
}

void FakeWindowSystem::activate(Pid pid) {
    const auto* app = findApp(pid);
    if (!app) return;
    // This window has the application's focus already, so raising it restacks it without a focus
    // notification. The application's other windows keep their places.
    if (app->focusedWindow) raise(*app->focusedWindow);
    if (putInFront(pid)) eventLoop_.after(0, [this] { activated.emit(); });
}

AttributeValue FakeWindowSystem::read(Element element, std::string_view attribute) {
    ++reads;
    // The first read after a run of writes counts, and the flag is then cleared: write, write,
    // read, read makes one fence.
    if (std::exchange(hasQueuedWrites_, false)) ++fences;
    if (!trusted) return {};
    if (const auto* window = findWindow(element)) return readWindow(*window, attribute);
    // No application has the process id 0, so an element whose window has closed ends at the empty
    // value.
    if (const auto* app = findApp(pid(element).value_or(0))) return readApp(*app, attribute);
    return {};
}

void FakeWindowSystem::write(Element element, std::string_view attribute, AttributeValue value) {
    ++writes;
    hasQueuedWrites_ = true;
    if (!trusted) return;
    if (auto* window = findWindow(element)) {
        const bool wasMinimized = window->minimized;
        writeWindow(*window, attribute, value);
        // A window manager gives a window that it brings back the focus.
        if (wasMinimized && !window->minimized)
            eventLoop_.after(0, [this, window] {
                // The window may have been closed before the clock was turned.
                if (!window->closed) focus(*window);
            });
        return;
    }
    auto* app = findApp(pid(element).value_or(0));
    if (app && attribute == AX::enhancedUserInterface.name)
        app->enhancedUserInterface = std::get<bool>(value);
}

FakeApp* FakeWindowSystem::findApp(Pid pid) {
    const auto app = std::ranges::find(apps_, pid, &FakeApp::pid);
    // An application that has quit counts as absent, which is how the calls for its process id
    // come to answer nothing.
    return app == apps_.end() || app->hasQuit ? nullptr : &*app;
}

FakeWindow* FakeWindowSystem::findWindow(Element element) {
    if (element.kind != Element::Kind::window || element.id == 0 || element.id > windows_.size())
        return nullptr;
    auto& window = windows_[element.id - 1];
    return window.closed ? nullptr : &window;
}

AttributeValue FakeWindowSystem::readApp(const FakeApp& app, std::string_view attribute) const {
    if (attribute == AX::enhancedUserInterface.name) return app.enhancedUserInterface;
    if (attribute == AX::focusedWindow.name && app.focusedWindow) return *app.focusedWindow;
    if (attribute != AX::windows.name) return {};

    // In the order in which they were opened, not stacked, with the minimized ones among them.
    std::vector<Element> elements;
    for (const auto& window : windows_)
        if (window.pid() == app.pid && !window.closed) elements.push_back(window.handle.element());
    return elements;
}

// Also serves a new window, for which there is nothing to erase. The focus recorded is that of the
// window's application, so the answer can be false although the stacking changed.
bool FakeWindowSystem::putOnTop(FakeWindow& window) {
    std::erase(stacking_, &window);
    stacking_.push_front(&window);
    const auto element = window.handle.element();
    return std::exchange(findApp(window.pid())->focusedWindow, element) != element;
}

bool FakeWindowSystem::putInFront(Pid pid) {
    return std::exchange(frontPid_, pid) != pid;
}

void FakeWindowSystem::notify(Notification notification, const AXWindow& window) {
    observers_[{window.pid(), notification}].emit(window.element());
}

} // namespace kestrun
