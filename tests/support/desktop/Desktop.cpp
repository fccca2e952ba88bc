#include "support/desktop/Desktop.h"

#include "core/text/Concat.h"
#include "platform/linux/x11/XcbPointer.h"

namespace kestrun {
namespace {

constexpr std::uint32_t fromPager = 2;

int whole(double value) {
    return static_cast<int>(value);
}

std::uint32_t word(double value) {
    return static_cast<std::uint32_t>(whole(value));
}

bool contains(const XClient::Numbers& numbers, std::uint32_t number) {
    return std::ranges::count(numbers, number) > 0;
}

} // namespace

Desktop::Desktop(Size pixels) : display_(pixels), windowManager_(x_, display_.home()) {}

void Desktop::setMonitors(const std::vector<Monitor>& monitors) {
    for (const auto& old : std::exchange(monitors_, monitors))
        ChildProcess::check({"xrandr", "--delmonitor", old.name});
    for (const auto& [name, frame] : monitors) {
        const bool isPrimary = name == monitors.front().name;
        // The sizes after the slashes are millimetres, at 96 dots an inch.
        const auto geometry =
            concat(whole(frame.width), "/", whole(frame.width * 25.4 / 96), "x", whole(frame.height), "/",
                   whole(frame.height * 25.4 / 96), "+", whole(frame.x), "+", whole(frame.y));
        // Giving one of them the server's only output removes the monitor that covers everything.
        ChildProcess::check({"xrandr", "--setmonitor", isPrimary ? "*" + name : name, geometry,
                             isPrimary ? "screen" : "none"});
    }
}

void Desktop::screenshot(const std::filesystem::path& png) const {
    ChildProcess::check({"import", "-silent", "-window", "root", png});
}

WindowID Desktop::launch(const ChildProcess::Arguments& command) {
    const auto before = stacking();
    auto program = std::make_unique<ChildProcess>(command);
    WindowID window = XCB_NONE;
    const auto hasWindow = [&] {
        for (const WindowID candidate : stacking())
            if (!contains(before, candidate) && x_.isViewable(candidate) &&
                !x_.text(candidate, "WM_CLASS").starts_with("kestrun"))
                window = candidate;
        return window != XCB_NONE || program->exitStatus();
    };
    if (!eventually(hasWindow) || window == XCB_NONE)
        throw std::runtime_error(concat(command.front(), " showed no window: ", program->errors()));
    programs_[window] = std::move(program);
    return window;
}

void Desktop::quit(WindowID window) {
    programs_.erase(window);
    waitUntil("the window is gone", [&] { return !contains(stacking(), window); });
}

// A program that is still showing its first window, or is merely slow, may ask for a size or a state of its
// own without having heard of what was done to the window, and that request may reach the window manager
// after ours. Its answer to a ping follows everything that it sent before, and the window manager, which
// works in order, has carried all of that out once it has resized a window of ours that it never shows.
void Desktop::awaitProgram(WindowID window) const {
    const XClient listener;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(listener.xcb(), listener.root(), XCB_CW_EVENT_MASK, &mask);
    const WindowID fence = xcb_generate_id(listener.xcb());
    xcb_create_window(listener.xcb(), XCB_COPY_FROM_PARENT, fence, listener.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto raiseFence = [&] {
        const std::uint32_t width = 2;
        xcb_configure_window(listener.xcb(), fence, XCB_CONFIG_WINDOW_WIDTH, &width);
        xcb_flush(listener.xcb());
    };

    const auto protocols = listener.atom("WM_PROTOCOLS");
    const auto ping = listener.atom("_NET_WM_PING");
    static std::uint32_t stamp = 0;
    const std::uint32_t pingStamp = ++stamp;
    if (contains(x_.numbers(window, "WM_PROTOCOLS"), ping)) {
        xcb_client_message_event_t message{
            .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = protocols};
        message.data.data32[0] = ping;
        message.data.data32[1] = pingStamp;
        message.data.data32[2] = window;
        xcb_send_event(listener.xcb(), false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(listener.xcb());
    } else {
        raiseFence();
    }

    bool isFenced = false;
    waitUntil("the program and the window manager have caught up", [&] {
        while (const auto event = owned(xcb_poll_for_event(listener.xcb()))) {
            const auto type = event->response_type & 0x7f;
            const auto& answer = *reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (type == XCB_CLIENT_MESSAGE && answer.type == protocols && answer.data.data32[0] == ping &&
                answer.data.data32[1] == pingStamp)
                raiseFence();
            const auto& change = *reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
            if (type == XCB_CONFIGURE_NOTIFY && change.window == fence && change.width == 2) isFenced = true;
        }
        return isFenced;
    });
}

Rect Desktop::frame(WindowID window) const {
    const Rect area = x_.area(window);
    if (area.isEmpty()) return {};
    const auto decoration = extents(window, "_NET_FRAME_EXTENTS");
    const auto shadow = extents(window, "_GTK_FRAME_EXTENTS");
    const auto outwards = [&](std::size_t side) { return decoration[side] - shadow[side]; };
    return {area.x - outwards(0), area.y - outwards(2), area.width + outwards(0) + outwards(1),
            area.height + outwards(2) + outwards(3)};
}

Point Desktop::titleBar(WindowID window) const {
    const Rect visible = frame(window);
    return {std::round(visible.x + visible.width * 0.4), visible.y + 12};
}

bool Desktop::isUnderPointer(WindowID window) const {
    const auto pointer =
        owned(xcb_query_pointer_reply(x_.xcb(), xcb_query_pointer(x_.xcb(), x_.root()), nullptr));
    if (!pointer) return false;
    const WindowID top = x_.topLevel(window);
    if (pointer->child == top) return true;
    // KWin's resize border is an invisible window of its own, stacked right next to the frame.
    const auto attributes = owned(xcb_get_window_attributes_reply(
        x_.xcb(), xcb_get_window_attributes(x_.xcb(), pointer->child), nullptr));
    if (!attributes || attributes->_class != XCB_WINDOW_CLASS_INPUT_ONLY) return false;
    const auto stack = x_.children(x_.root());
    const auto border = std::ranges::find(stack, pointer->child);
    return border != stack.end() && ((border != stack.begin() && *std::prev(border) == top) ||
                                     (std::next(border) != stack.end() && *std::next(border) == top));
}

WindowID Desktop::activeWindow() const {
    const auto active = x_.numbers(x_.root(), "_NET_ACTIVE_WINDOW");
    return active.empty() ? WindowID{} : active.front();
}

std::vector<WindowID> Desktop::stacking() const {
    // Not every window manager keeps _NET_CLIENT_LIST_STACKING up to date.
    const auto backToFront = x_.children(x_.root());
    std::multimap<std::ptrdiff_t, WindowID, std::greater<>> byLevel;
    for (const WindowID window : x_.numbers(x_.root(), "_NET_CLIENT_LIST"))
        byLevel.emplace(std::ranges::find(backToFront, x_.topLevel(window)) - backToFront.begin(), window);
    std::vector<WindowID> windows;
    for (const auto& [level, window] : byLevel) windows.push_back(window);
    return windows;
}

bool Desktop::hasState(WindowID window, std::string_view state) const {
    return contains(x_.numbers(window, "_NET_WM_STATE"), x_.atom(concat("_NET_WM_STATE_", state)));
}

std::optional<WindowID> Desktop::findByRole(std::string_view role) const {
    for (const auto& windows : {stacking(), x_.children(x_.root())})
        for (const WindowID window : windows)
            if (x_.text(window, "WM_WINDOW_ROLE") == role && x_.isViewable(window)) return window;
    return std::nullopt;
}

WindowID Desktop::waitForRole(std::string_view role) const {
    std::optional<WindowID> window;
    waitUntil(concat("the ", role, " window shows"), [&] { return (window = findByRole(role)).has_value(); });
    return *window;
}

void Desktop::place(WindowID window, const Rect& wanted) {
    // A window that has only just appeared may not have its margins yet, so the request is repeated.
    waitUntil("the window has moved", [&] {
        const Rect now = frame(window);
        const Rect area = x_.area(window);
        const auto shadow = extents(window, "_GTK_FRAME_EXTENTS");
        x_.request(window, "_NET_MOVERESIZE_WINDOW",
                   {XCB_GRAVITY_NORTH_WEST | 0xf00 | fromPager << 12, word(wanted.x - shadow[0]),
                    word(wanted.y - shadow[2]), word(wanted.width + area.width - now.width),
                    word(wanted.height + area.height - now.height)});
        std::ignore = eventually([&] { return frame(window) == wanted; }, std::chrono::milliseconds(500));
        awaitProgram(window);
        return frame(window).origin() == wanted.origin();
    });
}

void Desktop::startDragging(WindowID window, const std::function<void()>& afterPress) {
    // Mutter ignores presses on a window for as long as it animates it.
    waitUntil("the window follows the pointer", [&] {
        const Point corner = frame(window).origin();
        const Point grip = titleBar(window);
        Input::moveTo(grip);
        Input::press();
        afterPress();
        Input::glideTo({grip.x + 40, grip.y + 160});
        if (eventually([&] { return frame(window).origin() != corner; }, std::chrono::seconds(2)))
            return true;
        Input::release();
        return false;
    });
}

void Desktop::activate(WindowID window) {
    x_.request(window, "_NET_ACTIVE_WINDOW", {fromPager, XCB_CURRENT_TIME});
    waitUntil("the window is active", [&] { return activeWindow() == window; });
}

void Desktop::minimize(WindowID window) {
    constexpr std::uint32_t iconic = 3;
    x_.request(window, "WM_CHANGE_STATE", {iconic});
    waitUntil("the window is minimised", [&] { return hasState(window, "HIDDEN"); });
}

void Desktop::maximize(WindowID window) {
    const auto isMaximized = [&] {
        return hasState(window, "MAXIMIZED_VERT") && hasState(window, "MAXIMIZED_HORZ");
    };
    // A size that the program asked for before it heard of the new state takes the state back, as GNOME
    // Calculator's first size may on a busy machine, and so may its late answer to being set free from it. So
    // the state has to outlast what the program had yet to say, and until it does the request is made again.
    waitUntil("the window is maximised", [&] {
        x_.request(
            window, "_NET_WM_STATE",
            {1, x_.atom("_NET_WM_STATE_MAXIMIZED_VERT"), x_.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), fromPager});
        std::ignore = eventually(isMaximized, std::chrono::seconds(1));
        awaitProgram(window);
        return isMaximized();
    });
}

void Desktop::addState(WindowID window, std::string_view state) {
    x_.request(window, "_NET_WM_STATE", {1, x_.atom(concat("_NET_WM_STATE_", state)), XCB_NONE, fromPager});
    waitUntil(concat("the window is ", state), [&] { return hasState(window, state); });
}

void Desktop::switchToDesktop(std::uint32_t number) {
    x_.request(x_.root(), "_NET_CURRENT_DESKTOP", {number, XCB_CURRENT_TIME});
    waitUntil("the desktop has changed",
              [&] { return contains(x_.numbers(x_.root(), "_NET_CURRENT_DESKTOP"), number); });
}

std::array<double, 4> Desktop::extents(WindowID window, std::string_view property) const {
    std::array<double, 4> sides{};
    if (const auto numbers = x_.numbers(window, property); numbers.size() == sides.size())
        std::ranges::copy(numbers, sides.begin());
    return sides;
}

} // namespace kestrun
