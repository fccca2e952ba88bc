#include "platform/linux/screens/X11Screens.h"

#include <xcb/randr.h>

namespace kestrun {
namespace {

std::vector<Rect> rectsIn(const X11Property& property) {
    const auto items = property.values(XCB_ATOM_CARDINAL);
    std::vector<Rect> rects;
    for (std::size_t at = 0; at + 4 <= items.size(); at += 4)
        rects.push_back(pixelRect(items[at], items[at + 1], items[at + 2], items[at + 3]));
    return rects;
}

} // namespace

X11Screens::X11Screens(X11Connection& x11, ClientList& clients, std::function<double()> pixelsPerPoint)
    : x11_(x11), clients_(clients), pixelsPerPoint_(std::move(pixelsPerPoint)),
      noticing_(x11.received.connect([this](const auto& event) { notice(event); })),
      announcing_(x11.events.connect([this](const auto&) { announceChange(); })) {
    if (const auto* extension = xcb_get_extension_data(x11.xcb(), &xcb_randr_id);
        extension && extension->present) {
        xcb_discard_reply(
            x11.xcb(),
            xcb_randr_query_version(x11.xcb(), XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION).sequence);
        xcb_randr_select_input(x11.xcb(), x11.root(), XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE);
        screenChangeEventType_ = extension->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY;
    }
    refreshMonitors();
    announcedMonitors_ = monitors_;
}

std::vector<Screen> X11Screens::all() {
    clients_.refresh();
    const auto space = coordinateSpace();
    if (std::exchange(areWorkAreasStale_, false)) workAreas_ = readWorkAreas();
    std::vector<Screen> screens;
    for (const auto& monitor : monitors_)
        screens.push_back({monitor.name, space.toPoints(monitor.frame), space.toPoints(usableArea(monitor))});
    return screens;
}

Point X11Screens::mouseLocation() {
    const auto pointer =
        owned(xcb_query_pointer_reply(x11_.xcb(), xcb_query_pointer(x11_.xcb(), x11_.root()), nullptr));
    if (!pointer) return {};
    return coordinateSpace().toPoints(
        Point{static_cast<double>(pointer->root_x), static_cast<double>(pointer->root_y)});
}

CoordinateSpace X11Screens::coordinateSpace() {
    refreshMonitors();
    return {monitors_.front().frame.origin(), pixelsPerPoint_()};
}

void X11Screens::notice(const xcb_generic_event_t& event) {
    const int type = eventType(event);
    // A monitor that is defined by hand announces itself only as a change of the root window.
    if (type == screenChangeEventType_ ||
        (type == XCB_CONFIGURE_NOTIFY && eventAs<xcb_configure_notify_event_t>(event).window == x11_.root()))
        areMonitorsStale_ = areWorkAreasStale_ = true;
    if (type == XCB_PROPERTY_NOTIFY && eventAs<xcb_property_notify_event_t>(event).window == x11_.root())
        areWorkAreasStale_ = true;
}

void X11Screens::announceChange() {
    refreshMonitors();
    if (announcedMonitors_ == monitors_) return;
    announcedMonitors_ = monitors_;
    changed.emit();
}

void X11Screens::refreshMonitors() {
    if (!std::exchange(areMonitorsStale_, false)) return;
    if (const auto root =
            owned(xcb_get_geometry_reply(x11_.xcb(), xcb_get_geometry(x11_.xcb(), x11_.root()), nullptr)))
        rootSize_ = pixelRect(0, 0, root->width, root->height).size();
    monitors_ = Monitor::readAll(x11_, rootSize_);
}

/// A shell that is its own window manager has bars that are no windows and so have no struts.
std::vector<Rect> X11Screens::readWorkAreas() {
    const auto desktop = clients_.currentDesktop();
    auto areas = rectsIn(x11_.property(x11_.root(), "_GTK_WORKAREAS_D" + std::to_string(desktop)));
    if (areas.size() == monitors_.size()) return areas;
    // This one is a single rectangle for each desktop, and says nothing useful about several monitors.
    areas = rectsIn(x11_.property(x11_.root(), "_NET_WORKAREA"));
    if (monitors_.size() == 1 && desktop < areas.size()) return {areas[desktop]};
    return {};
}

Rect X11Screens::usableArea(const Monitor& monitor) const {
    Rect usable = monitor.frame;
    for (const Rect& area : workAreas_)
        if (!area.isEmpty() && monitor.frame.intersection(area) == area) usable = area;
    for (const auto* dock : clients_.docks())
        for (const Strut& strut : dock->struts) usable = strut.remainder(usable, rootSize_);
    return usable;
}

} // namespace kestrun
