#pragma once

#include "core/base/Signal.h"
#include "platform/linux/x11/TextPropertyReader.h"
#include "platform/linux/x11/X11Property.h"

#include <chrono>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

class QSocketNotifier;

namespace kestrun {

/// The kind of an event, whether the server or another client sent it; 0 for an error.
inline int eventType(const xcb_generic_event_t& event) {
    return event.response_type & 0x7f;
}

/// The event as the structure that `eventType` says it is.
template <typename Event>
const Event& eventAs(const xcb_generic_event_t& event) {
    return reinterpret_cast<const Event&>(event);
}

/// Kestrun's own connection to the X server, apart from the toolkit's.
///
/// The Qt event loop drives it: requests are flushed before the loop sleeps, and events are delivered also
/// when xcb read them while it waited for a reply.
class X11Connection {
public:
    /// Needs the application object. Throws std::runtime_error when the display can't be opened.
    X11Connection();
    ~X11Connection();

    /// Usable before the application object exists.
    static bool canOpenDisplay();

    xcb_connection_t* xcb() const { return connection_.get(); }

    /// Its property and structure changes are already selected.
    xcb_window_t root() const { return root_; }

    int screenNumber() const { return screenNumber_; }

    xcb_atom_t atom(std::string_view name);

    X11Property property(xcb_window_t window, std::string_view name);

    /// Reading in two steps lets many properties share one round trip. Every request must be collected.
    xcb_get_property_cookie_t requestProperty(xcb_window_t window, std::string_view name);
    X11Property collect(xcb_get_property_cookie_t request);

    /// Every text property is read through this one.
    TextPropertyReader& texts() { return texts_; }

    /// The root's children, back to front.
    std::vector<xcb_window_t> topLevelWindows();

    /// Selects the property and structure changes of a window, as for the root.
    void listenTo(xcb_window_t window);

    /// An unmapped window that lasts as long as the connection.
    xcb_window_t createHelperWindow(std::uint32_t eventMask);

    /// The server's time now, at the cost of a round trip.
    xcb_timestamp_t timestamp();

    /// The window by which a living EWMH window manager shows itself. Read afresh, like the name.
    std::optional<xcb_window_t> windowManager();
    std::optional<std::string> windowManagerName();

    /// Reads the events that have arrived, without waiting.
    void receiveEvents();

    /// Blocks until an event matches or the time is up. No event is lost, and `received` hears of it first.
    using EventFilter = std::function<bool(const xcb_generic_event_t&)>;
    bool waitFor(const EventFilter& matches, std::chrono::milliseconds timeout);

    /// Every event and error, in order, from the event loop.
    Signal<const xcb_generic_event_t&> events;

    /// The same the moment they are read, which may be deep inside a call. Only for marking caches stale.
    Signal<const xcb_generic_event_t&> received;
    /// The loop is about to sleep, or to turn once more, and everything read has been heard of: the moment
    /// to ask what can be answered meanwhile.
    Signal<> sleeping;

private:
    using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

    void keep(XcbPointer<xcb_generic_event_t> event);
    void deliverEvents();
    void prepareToSleep();

    int screenNumber_ = 0;
    Connection connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t clockWindow_ = XCB_NONE;
    std::map<std::string, xcb_atom_t, std::less<>> atoms_;
    TextPropertyReader texts_;
    std::deque<XcbPointer<xcb_generic_event_t>> undelivered_;
    bool isDeliveryPosted_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kestrun
