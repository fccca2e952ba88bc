/*
 * Does for our own windows what needs the X server or the window manager: roles, presence on all
 * desktops, keyboard focus and blur, and it reports whether a compositor or a tray is there. Some
 * requests can't take full effect until a window is mapped, so they are remembered and finished by
 * the event handler when the MapNotify arrives. The state of the compositor is cached, and
 * refreshed when its selection changes hands or the blur property on the root changes.
 */
#include "platform/linux/windows/X11OwnWindows.h"

#include "platform/linux/services/gio/SessionBus.h"

#include <cmath>
#include <vector>
#include <xcb/xfixes.h>

namespace kestrun {
namespace {

xcb_window_t windowOf(OwnWindows::Handle handle) {
    return static_cast<xcb_window_t>(handle);
}

bool hasOwner(X11Connection& x11, xcb_atom_t selection) {
    const auto reply = owned(
        xcb_get_selection_owner_reply(x11.xcb(), xcb_get_selection_owner(x11.xcb(), selection), nullptr));
    // A failed request gives no reply and counts as no owner.
    return reply && reply->owner != XCB_NONE;
}

/// A tray that speaks over the message bus, as the toolkit prefers where there is one.
bool hasBusTray() {
    constexpr const char* watcher = "org.kde.StatusNotifierWatcher";
    // Asking the bus first, since a call to the watcher itself would start one that isn't running.
    const auto owner = SessionBus::call(
        {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner"},
        g_variant_new("(s)", watcher));
    gboolean hasOwner = FALSE;
    // The type is checked before unpacking, because g_variant_get requires a format that matches
    // the value.
    if (!owner || !g_variant_is_of_type(owner.get(), G_VARIANT_TYPE("(b)"))) return false;
    g_variant_get(owner.get(), "(b)", &hasOwner);
    if (!hasOwner) return false;

    // A watcher alone shows nothing: it only keeps the register, and a host has to draw the items.
    const auto hosted =
        SessionBus::call({watcher, "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties", "Get"},
                         g_variant_new("(ss)", watcher, "IsStatusNotifierHostRegistered"));
    if (!hosted || !g_variant_is_of_type(hosted.get(), G_VARIANT_TYPE("(v)"))) return false;
    GVariant* boxed = nullptr;
    g_variant_get(hosted.get(), "(v)", &boxed);
    // Unpacking "v" hands over a reference of its own, which this releases.
    const GLibOwned<GVariant> value(boxed);
    return value && g_variant_is_of_type(value.get(), G_VARIANT_TYPE_BOOLEAN) &&
           g_variant_get_boolean(value.get());
}

} // namespace

X11OwnWindows::X11OwnWindows(X11Connection& x11, WindowManager& windowManager, FocusTracker& focus)
    : x11_(x11), windowManager_(windowManager), focus_(focus),
      compositorSelection_(x11.atom("_NET_WM_CM_S" + std::to_string(x11.screenNumber()))),
      blurRegion_(x11.atom("_KDE_NET_WM_BLUR_BEHIND_REGION")),
      events_(x11.events.connect([this](const auto& event) { handle(event); })) {
    // Watching starts before the first look, so a change that falls between the two still arrives
    // as an event instead of being lost.
    watchCompositor();
    hasCompositor_ = hasOwner(x11_, compositorSelection_);
    offersBlur_ = offersBlur();
}

void X11OwnWindows::setRole(Handle window, std::string_view role) {
    const auto request = xcb_change_property_checked(x11_.xcb(), XCB_PROP_MODE_REPLACE, windowOf(window),
                                                     x11_.atom("WM_WINDOW_ROLE"), XCB_ATOM_STRING, 8,
                                                     static_cast<std::uint32_t>(role.size()), role.data());
    // Waiting for the outcome puts the role in place before the toolkit maps the window.
    owned(xcb_request_check(x11_.xcb(), request));
}

void X11OwnWindows::joinAllDesktops(Handle window) {
    // Remembered because a window manager takes charge of a window only when it is mapped;
    // handle() repeats the request at each mapping.
    onAllDesktops_.insert(windowOf(window));
    x11_.listenTo(windowOf(window));
    windowManager_.showOnAllDesktops(windowOf(window));
}

Subscription X11OwnWindows::makeNonActivating(Handle window) {
    return focus_.addPanel(windowOf(window));
}

void X11OwnWindows::focus(Handle handle) {
    const xcb_window_t window = windowOf(handle);
    // Listening comes before the question about the map state. A window mapped just after the
    // answer is then still noticed.
    x11_.listenTo(window);
    const auto attributes = owned(
        xcb_get_window_attributes_reply(x11_.xcb(), xcb_get_window_attributes(x11_.xcb(), window), nullptr));
    // No reply means that the window no longer exists.
    if (!attributes) return;
    // Even a window that is on screen may be on its way out and in again.
    awaitingKeyboard_ = window;
    focus_.expectKeyboard(window);
    // A managed window is activated at once, whatever its map state. One that bypasses the window
    // manager must be viewable, since X refuses the focus to a window that isn't, and otherwise
    // waits for its MapNotify.
    if (!attributes->override_redirect || attributes->map_state == XCB_MAP_STATE_VIEWABLE)
        giveKeyboard(window, attributes->override_redirect);
}

bool X11OwnWindows::hasCompositor() {
    return hasCompositor_;
}

bool X11OwnWindows::hasTray() {
    // The older kind of tray owns a selection named after the screen. The message bus is asked
    // only when nobody owns that.
    return hasOwner(x11_, x11_.atom("_NET_SYSTEM_TRAY_S" + std::to_string(x11_.screenNumber()))) ||
           hasBusTray();
}

bool X11OwnWindows::blursBehind() {
    // An announcement may outlive a compositor that crashed.
    return hasCompositor_ && offersBlur_;
}

void X11OwnWindows::setBlurRegion(Handle window, std::span<const Rect> region) {
    if (region.empty()) {
        // Removing the property withdraws the request for blur altogether.
        xcb_delete_property(x11_.xcb(), windowOf(window), blurRegion_);
        return;
    }
    // To the compositor an empty list means the whole window, so even one rectangle is spelt out.
    std::vector<std::uint32_t> values;
    // Each rectangle becomes four whole numbers, with negative ones cut to 0 since the property is
    // unsigned: {-0.4, 10.6, 200, 50} is written as 0, 11, 200, 50.
    for (const Rect& rect : region)
        for (const double value : {rect.x, rect.y, rect.width, rect.height})
            values.push_back(static_cast<std::uint32_t>(std::lround(std::max(value, 0.0))));
    xcb_change_property(x11_.xcb(), XCB_PROP_MODE_REPLACE, windowOf(window), blurRegion_, XCB_ATOM_CARDINAL,
                        32, static_cast<std::uint32_t>(values.size()), values.data());
}

/// The announcement is a byte whose type is the property's own name.
bool X11OwnWindows::offersBlur() {
    const auto announcement = x11_.property(x11_.root(), "_KDE_NET_WM_BLUR_BEHIND_REGION").bytes(blurRegion_);
    return announcement && !announcement->empty();
}

void X11OwnWindows::noticeCompositor() {
    const bool couldBlend = hasCompositor_;
    // Has to be taken before the two fields change, as blursBehind() is worked out from both.
    const bool couldBlur = blursBehind();
    hasCompositor_ = hasOwner(x11_, compositorSelection_);
    offersBlur_ = offersBlur();
    // Compares what callers can see, not the raw fields. An announcement of blur that appears
    // while there is no compositor changes neither answer and emits nothing.
    if (couldBlend != hasCompositor_ || couldBlur != blursBehind()) compositorChanged.emit();
}

void X11OwnWindows::watchCompositor() {
    const auto* extension = xcb_get_extension_data(x11_.xcb(), &xcb_xfixes_id);
    // Without the extension selectionEventType_ stays empty, and only a change of the blur
    // property on the root prompts a new look.
    if (!extension || !extension->present) return;
    // The extension serves only clients that have said which version they speak.
    xcb_discard_reply(
        x11_.xcb(),
        xcb_xfixes_query_version(x11_.xcb(), XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION).sequence);
    xcb_xfixes_select_selection_input(x11_.xcb(), x11_.root(), compositorSelection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // The server assigns the extension's first event number at run time, so the type can't be a
    // constant.
    selectionEventType_ = extension->first_event + XCB_XFIXES_SELECTION_NOTIFY;
}

void X11OwnWindows::handle(const xcb_generic_event_t& event) {
    const int type = eventType(event);
    // An empty selectionEventType_ equals no type, so this never matches when the extension is
    // absent.
    if (type == selectionEventType_) {
        noticeCompositor();
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto& change = eventAs<xcb_property_notify_event_t>(event);
        if (change.window == x11_.root() && change.atom == blurRegion_) noticeCompositor();
    } else if (type == XCB_MAP_NOTIFY) {
        const auto& mapped = eventAs<xcb_map_notify_event_t>(event);
        if (onAllDesktops_.contains(mapped.window)) windowManager_.showOnAllDesktops(mapped.window);
        // The mark is cleared as it is used, so a later mapping of the same window doesn't take
        // the keyboard again unless focus() is called anew.
        if (mapped.window == awaitingKeyboard_)
            giveKeyboard(std::exchange(awaitingKeyboard_, XCB_NONE), mapped.override_redirect);
    } else if (type == XCB_DESTROY_NOTIFY) {
        // The server may reuse the id, and a new window must not inherit the wish.
        onAllDesktops_.erase(eventAs<xcb_destroy_notify_event_t>(event).window);
    }
}

void X11OwnWindows::giveKeyboard(xcb_window_t window, bool bypassesWindowManager) {
    if (!bypassesWindowManager && windowManager_.isRunning()) return focus_.activate(window);
    // No window manager will raise this window, so it is put on top here before it gets the
    // keyboard.
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x11_.xcb(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    focus_.focusUnmanaged(window);
}

} // namespace kestrun
