#include "platform/linux/windows/HitTest.h"

namespace kestrun {
namespace {

bool isInvisible(X11Connection& x11, xcb_window_t window) {
    const auto attributes = owned(
        xcb_get_window_attributes_reply(x11.xcb(), xcb_get_window_attributes(x11.xcb(), window), nullptr));
    return attributes && attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY;
}

/// KWin makes a resize border of a separate invisible window, stacked right next to the one it serves.
const ClientWindow* clientBorderedBy(X11Connection& x11, const ClientList& clients, xcb_window_t border,
                                     Point pixel) {
    constexpr double widestBorder = 64;
    const auto stack = x11.topLevelWindows();
    const auto level = std::ranges::find(stack, border) - stack.begin();
    for (const auto neighbour : {level - 1, level + 1}) {
        if (neighbour < 0 || neighbour >= std::ssize(stack)) continue;
        const auto* client = clients.withTopLevel(stack[static_cast<std::size_t>(neighbour)]);
        if (!client) continue;
        const Rect frame = client->visibleFrame();
        if (frame.insetBy(-widestBorder).contains(pixel) && !frame.contains(pixel)) return client;
    }
    return nullptr;
}

} // namespace

std::optional<xcb_window_t> hitTest(X11Connection& x11, ClientList& clients, Point pixel) {
    // The server takes stacking, shapes and input regions into account just as it does for a click.
    const auto request =
        xcb_translate_coordinates(x11.xcb(), x11.root(), x11.root(), static_cast<std::int16_t>(pixel.x),
                                  static_cast<std::int16_t>(pixel.y));
    const auto hit = owned(xcb_translate_coordinates_reply(x11.xcb(), request, nullptr));
    if (!hit || hit->child == XCB_NONE) return std::nullopt;

    clients.refresh();
    if (const auto* client = clients.withTopLevel(hit->child)) return client->id;
    if (!isInvisible(x11, hit->child)) return hit->child;
    if (const auto* client = clientBorderedBy(x11, clients, hit->child, pixel)) return client->id;
    return std::nullopt;
}

} // namespace kestrun
