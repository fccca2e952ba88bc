#include "platform/linux/screens/Monitor.h"

#include "platform/linux/screens/CoordinateSpace.h"

#include <xcb/randr.h>

namespace kestrun {
namespace {

std::string nameOf(X11Connection& x11, xcb_atom_t atom) {
    const auto reply = owned(xcb_get_atom_name_reply(x11.xcb(), xcb_get_atom_name(x11.xcb(), atom), nullptr));
    return reply ? std::string(xcb_get_atom_name_name(reply.get()), reply->name_len) : std::string();
}

std::vector<Monitor> listMonitors(X11Connection& x11) {
    const auto* extension = xcb_get_extension_data(x11.xcb(), &xcb_randr_id);
    if (!extension || !extension->present) return {};
    const auto reply = owned(xcb_randr_get_monitors_reply(
        x11.xcb(), xcb_randr_get_monitors(x11.xcb(), x11.root(), true), nullptr));
    if (!reply) return {};
    std::vector<Monitor> monitors;
    for (auto each = xcb_randr_get_monitors_monitors_iterator(reply.get()); each.rem > 0;
         xcb_randr_monitor_info_next(&each)) {
        const auto& info = *each.data;
        monitors.insert(info.primary ? monitors.begin() : monitors.end(),
                        {nameOf(x11, info.name), pixelRect(info.x, info.y, info.width, info.height)});
    }
    return monitors;
}

} // namespace

std::vector<Monitor> Monitor::readAll(X11Connection& x11, Size root) {
    std::vector<Monitor> monitors;
    for (const auto& monitor : listMonitors(x11))
        if (!monitor.frame.isEmpty() && std::ranges::count(monitors, monitor.frame, &Monitor::frame) == 0)
            monitors.push_back(monitor);
    if (monitors.empty()) monitors.push_back({"default", Rect::from({}, root)});
    return monitors;
}

} // namespace kestrun
