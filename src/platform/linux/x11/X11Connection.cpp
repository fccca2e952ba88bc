/*
 * Runs one xcb connection inside the Qt event loop and passes the events it reads through a single
 * queue. Socket activity, a blocking wait and the pass before sleep all hand events to keep, which
 * announces each on `received` at once and queues it; deliverEvents later empties the queue into
 * `events` in the same order. Requests may sit in xcb's buffer until waitFor, prepareToSleep or
 * the destructor flushes them, or a reply is waited for. Such a wait can also make xcb read
 * events, which prepareToSleep then collects.
 */
#include "platform/linux/x11/X11Connection.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <poll.h>
#include <stdexcept>

namespace kestrun {
namespace {

/// In 32-bit units; far more than any sane property holds.
constexpr std::uint32_t longestProperty = 1 << 14;

constexpr std::chrono::milliseconds serverTimeout{1000};

xcb_window_t rootWindow(xcb_connection_t* connection, int screenNumber) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skipped = 0; skipped < screenNumber; ++skipped) xcb_screen_next(&screens);
    return screens.data->root;
}

} // namespace

// screenNumber_ is declared before connection_, so its initial 0 is set before xcb_connect writes
// to it and can't overwrite the result.
X11Connection::X11Connection() : connection_(xcb_connect(nullptr, &screenNumber_), xcb_disconnect) {
    // xcb_connect gives an object even when it fails, so the error state has to be asked for.
    if (xcb_connection_has_error(xcb())) throw std::runtime_error("can't open the X display");
    root_ = rootWindow(xcb(), screenNumber_);
    listenTo(root_);
    clockWindow_ = createHelperWindow(XCB_EVENT_MASK_PROPERTY_CHANGE);

    // Declared last, the notifier is destroyed first, and as context of the connections below it
    // takes the callbacks that hold `this` with it.
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(xcb()), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { deliverEvents(); });
    // A loop that is turned without waiting announces only that it is awake.
    for (const auto turn : {&QAbstractEventDispatcher::aboutToBlock, &QAbstractEventDispatcher::awake})
        QObject::connect(QAbstractEventDispatcher::instance(), turn, notifier_.get(),
                         [this] { prepareToSleep(); });
}

X11Connection::~X11Connection() {
    // xcb_disconnect drops requests that are still buffered.
    xcb_flush(xcb());
}

bool X11Connection::canOpenDisplay() {
    const Connection connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
    return !xcb_connection_has_error(connection.get());
}

xcb_atom_t X11Connection::atom(std::string_view name) {
    if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
    const auto request = xcb_intern_atom(xcb(), false, static_cast<std::uint16_t>(name.size()), name.data());
    const auto reply = owned(xcb_intern_atom_reply(xcb(), request, nullptr));
    // A failure isn't cached, so the next call asks again.
    if (!reply) return XCB_NONE;
    return atoms_.emplace(name, reply->atom).first->second;
}

X11Property X11Connection::property(xcb_window_t window, std::string_view name) {
    return collect(requestProperty(window, name));
}

xcb_get_property_cookie_t X11Connection::requestProperty(xcb_window_t window, std::string_view name) {
    return xcb_get_property(xcb(), false, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, longestProperty);
}

X11Property X11Connection::collect(xcb_get_property_cookie_t request) {
    return X11Property(owned(xcb_get_property_reply(xcb(), request, nullptr)));
}

std::vector<xcb_window_t> X11Connection::topLevelWindows() {
    const auto tree = owned(xcb_query_tree_reply(xcb(), xcb_query_tree(xcb(), root_), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + tree->children_len};
}

void X11Connection::listenTo(xcb_window_t window) {
    const std::uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // The mask replaces this connection's earlier selection on the window instead of adding to it;
    // other clients keep theirs.
    xcb_change_window_attributes(xcb(), window, XCB_CW_EVENT_MASK, &changes);
}

xcb_window_t X11Connection::createHelperWindow(std::uint32_t eventMask) {
    const xcb_window_t window = xcb_generate_id(xcb());
    xcb_create_window(xcb(), XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
    return window;
}

xcb_timestamp_t X11Connection::timestamp() {
    // Appending nothing changes nothing, but the server stamps its notification.
    xcb_change_property(xcb(), XCB_PROP_MODE_APPEND, clockWindow_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    waitFor(
        [&](const xcb_generic_event_t& event) {
            const auto& change = eventAs<xcb_property_notify_event_t>(event);
            if (eventType(event) != XCB_PROPERTY_NOTIFY || change.window != clockWindow_) return false;
            time = change.time;
            return true;
        },
        serverTimeout);
    return time;
}

std::optional<xcb_window_t> X11Connection::windowManager() {
    // The root's property outlives a window manager that was killed; its own window does not.
    const auto window = property(root_, "_NET_SUPPORTING_WM_CHECK").value(XCB_ATOM_WINDOW);
    // A living window manager's window names itself: if the root says 0x400001, that window must
    // say 0x400001 too. A destroyed window gives no reply and so reads as absent.
    if (!window || property(*window, "_NET_SUPPORTING_WM_CHECK").value(XCB_ATOM_WINDOW) != window)
        return std::nullopt;
    return window;
}

std::optional<std::string> X11Connection::windowManagerName() {
    const auto window = windowManager();
    if (!window) return std::nullopt;
    return texts_.text(property(*window, "_NET_WM_NAME"));
}

void X11Connection::receiveEvents() {
    while (auto event = owned(xcb_poll_for_event(xcb()))) keep(std::move(event));
}

// Tests only events it reads itself, not those already in `undelivered_`, so send the request
// first and read nothing in between.
bool X11Connection::waitFor(const EventFilter& matches, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    // A broken connection makes the flush fail, which ends the wait with false before its time.
    while (xcb_flush(xcb()) > 0) {
        while (auto event = owned(xcb_poll_for_event(xcb()))) {
            keep(std::move(event));
            if (matches(*undelivered_.back())) return true;
        }
        // Rounds up, so 0.4 ms left polls for 1 ms; rounding down would give 0 and end the wait
        // early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd socket{.fd = xcb_get_file_descriptor(xcb()), .events = POLLIN};
        // The result doesn't matter: after data, a timeout or a signal the loop reads again and
        // works out the time left.
        poll(&socket, 1, static_cast<int>(left));
    }
    return false;
}

void X11Connection::keep(XcbPointer<xcb_generic_event_t> event) {
    received.emit(*undelivered_.emplace_back(std::move(event)));
}

void X11Connection::deliverEvents() {
    receiveEvents();
    // A broken socket is always readable. The toolkit ends the program when the display goes.
    if (xcb_connection_has_error(xcb())) notifier_->setEnabled(false);
    while (!undelivered_.empty()) {
        const auto event = std::move(undelivered_.front());
        // Taken off before it is announced, since a listener may wait for something and so append
        // to the queue; those events are delivered by this same loop.
        undelivered_.pop_front();
        events.emit(*event);
    }
}

void X11Connection::prepareToSleep() {
    // What xcb has already read will never make the socket readable.
    const auto takeQueued = [this] {
        while (auto event = owned(xcb_poll_for_queued_event(xcb()))) keep(std::move(event));
    };
    takeQueued();
    sleeping.emit();
    // Looking for an answer may have read more.
    takeQueued();
    xcb_flush(xcb());
    if (undelivered_.empty() || std::exchange(isDeliveryPosted_, true)) return;
    const auto deliver = [this] {
        // Cleared first, so a turn of the loop inside a listener can post again.
        isDeliveryPosted_ = false;
        deliverEvents();
    };
    QMetaObject::invokeMethod(notifier_.get(), deliver, Qt::QueuedConnection);
}

} // namespace kestrun
