/*
 * Wraps xcb so that each query waits for its own reply. A query that fails gives an empty value,
 * zero or false, while the constructor and atom() throw. Property reads share bytes(), which
 * checks the format. Calls that change something end in sync(), so their effect on the server is
 * in place when they return.
 */
#include "support/desktop/XClient.h"

#include "platform/linux/x11/XcbPointer.h"

#include <cstring>
#include <stdexcept>

namespace kestrun {

XClient::XClient() : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect) {
    // xcb_connect reports failure through the connection's error state, not through null. The
    // connection has to be disconnected even then, which the member does when this throws.
    if (xcb_connection_has_error(xcb())) throw std::runtime_error("can't open the test's display");
}

WindowID XClient::root() const {
    // The first screen's root, whichever screen DISPLAY names.
    return xcb_setup_roots_iterator(xcb_get_setup(xcb())).data->root;
}

xcb_atom_t XClient::atom(std::string_view name) const {
    // With false, the server creates an atom that doesn't exist yet, so asking for an unused name
    // is no error.
    const auto request = xcb_intern_atom(xcb(), false, static_cast<std::uint16_t>(name.size()), name.data());
    const auto reply = owned(xcb_intern_atom_reply(xcb(), request, nullptr));
    if (!reply) throw std::runtime_error("the test's display is gone");
    return reply->atom;
}

XClient::Numbers XClient::numbers(WindowID window, std::string_view property) const {
    const std::string raw = bytes(window, property, 32);
    Numbers values(raw.size() / sizeof(std::uint32_t));
    // The bytes are packed 32-bit values: 8 bytes give 2 numbers. Copying avoids reading them
    // through a pointer of the wrong type.
    if (!raw.empty()) std::memcpy(values.data(), raw.data(), raw.size());
    return values;
}

std::string XClient::text(WindowID window, std::string_view property) const {
    return bytes(window, property, 8);
}

void XClient::setNumbers(WindowID window, std::string_view property, std::string_view type,
                         const Numbers& values) const {
    // The length counts 32-bit items, not bytes.
    xcb_change_property(xcb(), XCB_PROP_MODE_REPLACE, window, atom(property), atom(type), 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    sync();
}

void XClient::setText(WindowID window, std::string_view property, std::string_view type,
                      std::string_view text) const {
    xcb_change_property(xcb(), XCB_PROP_MODE_REPLACE, window, atom(property), atom(type), 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
    sync();
}

Rect XClient::area(WindowID window) const {
    const auto size = owned(xcb_get_geometry_reply(xcb(), xcb_get_geometry(xcb(), window), nullptr));
    // A window's geometry is relative to its parent, which may be the manager's frame, so its
    // corner is translated to the root.
    const auto corner = owned(xcb_translate_coordinates_reply(
        xcb(), xcb_translate_coordinates(xcb(), window, root(), 0, 0), nullptr));
    if (!size || !corner) return {};
    return {double(corner->dst_x), double(corner->dst_y), double(size->width), double(size->height)};
}

// A failed read gives 0, which can't be told from black.
std::uint32_t XClient::pixel(Point point) const {
    const auto reply = owned(xcb_get_image_reply(xcb(),
                                                 xcb_get_image(xcb(), XCB_IMAGE_FORMAT_Z_PIXMAP, root(),
                                                               static_cast<std::int16_t>(point.x),
                                                               static_cast<std::int16_t>(point.y), 1, 1, ~0u),
                                                 nullptr));
    // The display is 24 bits deep, with a pixel in 32 bits in the server's byte order, which is ours.
    if (!reply || xcb_get_image_data_length(reply.get()) < 4) return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply.get()), sizeof value);
    // Drops the unused top byte: 0xff123456 becomes 0x123456.
    return value & 0xffffff;
}

bool XClient::isViewable(WindowID window) const {
    const auto reply =
        owned(xcb_get_window_attributes_reply(xcb(), xcb_get_window_attributes(xcb(), window), nullptr));
    // Viewable means that the window and all its ancestors are mapped.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<WindowID> XClient::children(WindowID window) const {
    const auto tree = owned(xcb_query_tree_reply(xcb(), xcb_query_tree(xcb(), window), nullptr));
    if (!tree) return {};
    const WindowID* first = xcb_query_tree_children(tree.get());
    // In stacking order, the bottom one first. The IDs lie inside the reply, so they are copied
    // before it is freed.
    return {first, first + tree->children_len};
}

// Climbs until the parent is the root, so a client inside a frame gives the frame. A window that
// can't be queried is returned as it is. The root's own parent is 0, so for the root the result is
// 0.
WindowID XClient::topLevel(WindowID window) const {
    const auto tree = owned(xcb_query_tree_reply(xcb(), xcb_query_tree(xcb(), window), nullptr));
    return !tree || tree->parent == tree->root ? window : topLevel(tree->parent);
}

WindowID XClient::inputFocus() const {
    const auto reply = owned(xcb_get_input_focus_reply(xcb(), xcb_get_input_focus(xcb()), nullptr));
    // X may also report 0 for no focus, or 1 for focus that follows the pointer; neither is a
    // window.
    return reply ? reply->focus : WindowID{};
}

bool XClient::hasOwner(std::string_view selection) const {
    const auto reply =
        owned(xcb_get_selection_owner_reply(xcb(), xcb_get_selection_owner(xcb(), atom(selection)), nullptr));
    return reply && reply->owner != XCB_NONE;
}

void XClient::request(WindowID window, std::string_view message, const Numbers& data) const {
    xcb_client_message_event_t event{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = atom(message)};
    // At most five values fit, and further ones are dropped. Those not given stay zero from the
    // initializer.
    std::copy_n(data.begin(), std::min(data.size(), std::size(event.data.data32)), event.data.data32);
    // Window managers select these events on the root, so the message goes there, while the
    // event's own field names the window it is about.
    xcb_send_event(xcb(), false, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    sync();
}

void XClient::sync() const {
    // The server handles one client's requests in order, so any reply proves that the earlier ones
    // are done.
    inputFocus();
}

std::string XClient::bytes(WindowID window, std::string_view property, int format) const {
    const auto request =
        xcb_get_property(xcb(), false, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16);
    const auto reply = owned(xcb_get_property_reply(xcb(), request, nullptr));
    // A missing property has format 0 and fails here too.
    if (!reply || reply->format != format) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

} // namespace kestrun
