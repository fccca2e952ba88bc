/*
 * Sends requests to the window manager as client messages to the root window, and finds out
 * whether one is running and whether it has caught up. Messages get no answer, so each one marks
 * that a fence is needed; catchUp() then resizes a helper window and takes the matching
 * ConfigureNotify as the sign that earlier requests have been dealt with. Incoming events update
 * the cached identity and the fence in notice(), while announceChange() tells listeners when a
 * window manager comes or goes.
 */
#include "platform/linux/x11/WindowManager.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr std::chrono::milliseconds messagingTimeout{1000};

/// Requests from a pager stand for the user's own wish and pass focus-stealing prevention.
constexpr std::uint32_t fromPager = 2;
constexpr std::uint32_t removeState = 0;
constexpr std::uint32_t addState = 1;
constexpr std::uint32_t iconicState = 3;
constexpr std::uint32_t allDesktops = 0xffffffff;

} // namespace

WindowManager::WindowManager(X11Connection& x11)
    : x11_(x11), fenceWindow_(x11.createHelperWindow(XCB_EVENT_MASK_STRUCTURE_NOTIFY)),
      noticing_(x11.received.connect([this](const auto& event) { notice(event); })),
      announcing_(x11.events.connect([this](const auto& event) { announceChange(event); })) {
    // Sets the baseline, so that the first event announces only a real change.
    wasRunning_ = isRunning();
}

bool WindowManager::isRunning() {
    // Lets notice() handle what has already arrived, such as the window manager's destruction,
    // before the cached identity is relied on.
    x11_.receiveEvents();
    if (identity_ && !isIdentityStale_) return true;
    // When window 7 is first found, it differs from the empty identity and stays stale. The next
    // call finds 7 again, clears the mark, and from then on the cached answer serves. An absent
    // window manager is looked for at each call.
    const auto previous = std::exchange(identity_, x11_.windowManager());
    // Listening may come too late to hear of its death, so a newcomer is looked at once more.
    isIdentityStale_ = identity_ != previous;
    if (identity_ == previous) return identity_.has_value();
    if (identity_) x11_.listenTo(*identity_);
    // A new window manager knows nothing of what the old one was asked.
    isFenceOpen_ = isStalled_ = false;
    return identity_.has_value();
}

bool WindowManager::supports(std::string_view hint) {
    const auto supported = x11_.property(x11_.root(), "_NET_SUPPORTED");
    return std::ranges::count(supported.values(XCB_ATOM_ATOM), x11_.atom(hint)) > 0;
}

void WindowManager::moveResize(xcb_window_t window, int x, int y, int width, int height) {
    // Static gravity would spare us the decoration's size, but not every window manager gets it right.
    constexpr std::uint32_t allFourValues = 0xf << 8;
    // A negative coordinate keeps its bits: -5 is sent as 0xfffffffb, which reads as -5 again when
    // taken as signed.
    const auto word = [](int value) { return static_cast<std::uint32_t>(value); };
    // The first word holds the gravity in its low byte, a flag for each of the four values in bits
    // 8 to 11, and the source from bit 12: 1, 0xf00 and 0x2000 make 0x2f01.
    send(window, "_NET_MOVERESIZE_WINDOW",
         {XCB_GRAVITY_NORTH_WEST | allFourValues | fromPager << 12, word(x), word(y), word(width),
          word(height)});
}

xcb_timestamp_t WindowManager::activate(xcb_window_t window) {
    const auto time = x11_.timestamp();
    send(window, "_NET_ACTIVE_WINDOW", {fromPager, time});
    // The caller gets the very timestamp that went out with the request.
    return time;
}

void WindowManager::minimize(xcb_window_t window) {
    send(window, "WM_CHANGE_STATE", {iconicState});
}

void WindowManager::maximize(xcb_window_t window) {
    changeMaximized(window, addState);
}

void WindowManager::unmaximize(xcb_window_t window) {
    changeMaximized(window, removeState);
}

void WindowManager::changeMaximized(xcb_window_t window, std::uint32_t change) {
    // One message can name two states, so both directions change together.
    send(window, "_NET_WM_STATE",
         {change, x11_.atom("_NET_WM_STATE_MAXIMIZED_VERT"), x11_.atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
          fromPager});
}

void WindowManager::unshade(xcb_window_t window) {
    send(window, "_NET_WM_STATE", {removeState, x11_.atom("_NET_WM_STATE_SHADED"), XCB_NONE, fromPager});
}

void WindowManager::showOnAllDesktops(xcb_window_t window) {
    send(window, "_NET_WM_DESKTOP", {allDesktops, fromPager});
}

bool WindowManager::catchUp() {
    if (!hasUnfencedRequests_ && !isFenceOpen_) return true;
    // With nobody to carry out the requests there is nothing to wait for. A true result therefore
    // doesn't prove that a window manager acted.
    if (!isRunning()) return true;
    // After one timeout later calls fail at once, until the fence is answered or the window
    // manager is replaced. A hung one thus costs a single wait.
    if (isStalled_) return false;
    // Requests sent while an older fence is still open get a fence of their own, whose new width
    // replaces the one awaited.
    if (std::exchange(hasUnfencedRequests_, false)) raiseFence();
    if (isFenceOpen_)
        isStalled_ = !x11_.waitFor([this](const auto&) { return !isFenceOpen_; }, messagingTimeout);
    return !isStalled_;
}

void WindowManager::catchUpWithDesktop() {
    // Raises a fence although no message was sent, to wait for work that the window manager took
    // on for other reasons.
    hasUnfencedRequests_ = true;
    catchUp();
}

void WindowManager::send(xcb_window_t window, std::string_view message, std::array<std::uint32_t, 5> data) {
    xcb_client_message_event_t event{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = x11_.atom(message)};
    std::ranges::copy(data, event.data.data32);
    xcb_send_event(x11_.xcb(), false, x11_.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    hasUnfencedRequests_ = true;
}

void WindowManager::notice(const xcb_generic_event_t& event) {
    switch (eventType(event)) {
    case XCB_CONFIGURE_NOTIFY:
        // The width tells the latest fence from earlier ones, whose late answers must not count.
        if (const auto& change = eventAs<xcb_configure_notify_event_t>(event);
            change.window == fenceWindow_ && change.width == fenceWidth_)
            isFenceOpen_ = isStalled_ = false;
        break;
    case XCB_DESTROY_NOTIFY:
        if (eventAs<xcb_destroy_notify_event_t>(event).window != identity_) break;
        // Its successor may well be given the same window id.
        identity_.reset();
        isFenceOpen_ = isStalled_ = false;
        break;
    case XCB_PROPERTY_NOTIFY:
        if (eventAs<xcb_property_notify_event_t>(event).atom == x11_.atom("_NET_SUPPORTING_WM_CHECK"))
            isIdentityStale_ = true;
        break;
    default: break;
    }
}

// Any property will do: a newcomer may name its window on the root before that window names itself.
void WindowManager::announceChange(const xcb_generic_event_t& event) {
    if (eventType(event) != XCB_PROPERTY_NOTIFY && eventType(event) != XCB_DESTROY_NOTIFY) return;
    // Only a switch between running and not running is announced. A successor found in the same
    // look as its predecessor's end emits nothing.
    const bool isNowRunning = isRunning();
    if (std::exchange(wasRunning_, isNowRunning) != isNowRunning) changed.emit();
}

void WindowManager::raiseFence() {
    constexpr int widestFence = 500;
    // Runs from 1 to 500 and starts over: 499 gives 500, and 500 gives 1. Successive widths always
    // differ, which matters because a resize to the present size would bring no ConfigureNotify.
    fenceWidth_ = static_cast<std::uint16_t>(fenceWidth_ % widestFence + 1);
    const std::uint32_t width = fenceWidth_;
    xcb_configure_window(x11_.xcb(), fenceWindow_, XCB_CONFIG_WINDOW_WIDTH, &width);
    isFenceOpen_ = true;
}

} // namespace kestrun
