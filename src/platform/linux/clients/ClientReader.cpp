#include "platform/linux/clients/ClientReader.h"

#include "platform/linux/screens/CoordinateSpace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <xcb/res.h>
#include <xcb/xcbext.h>

namespace kestrun {
namespace {

using Kind = ClientWindow::Kind;

constexpr auto propertyNames = std::to_array<std::string_view>({
    "WM_CLASS",
    "WM_NAME",
    "WM_NORMAL_HINTS",
    "WM_TRANSIENT_FOR",
    "_GTK_APPLICATION_ID",
    "_GTK_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_ALLOWED_ACTIONS",
    "_NET_WM_DESKTOP",
    "_NET_WM_NAME",
    "_NET_WM_STATE",
    "_NET_WM_STRUT",
    "_NET_WM_STRUT_PARTIAL",
    "_NET_WM_WINDOW_TYPE",
});

constexpr std::pair<std::string_view, Kind> windowTypes[] = {
    {"_NET_WM_WINDOW_TYPE_NORMAL", Kind::normal},      {"_NET_WM_WINDOW_TYPE_DIALOG", Kind::dialog},
    {"_NET_WM_WINDOW_TYPE_DOCK", Kind::furniture},     {"_NET_WM_WINDOW_TYPE_DESKTOP", Kind::furniture},
    {"_NET_WM_WINDOW_TYPE_UTILITY", Kind::other},      {"_NET_WM_WINDOW_TYPE_TOOLBAR", Kind::other},
    {"_NET_WM_WINDOW_TYPE_MENU", Kind::other},         {"_NET_WM_WINDOW_TYPE_SPLASH", Kind::other},
    {"_NET_WM_WINDOW_TYPE_NOTIFICATION", Kind::other}, {"_NET_WM_WINDOW_TYPE_TOOLTIP", Kind::other},
    {"_NET_WM_WINDOW_TYPE_POPUP_MENU", Kind::other},   {"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", Kind::other},
};

/// One window's properties, and what they mean.
class Properties {
public:
    Properties(X11Connection& x11, std::span<const xcb_get_property_cookie_t> requests) : x11_(x11) {
        for (const auto request : requests) all_.push_back(x11.collect(request));
    }

    void describe(ClientWindow& client) const {
        client.identity = identity();
        client.title = x11_.texts().text(get("_NET_WM_NAME"));
        if (!client.title) client.title = x11_.texts().text(get("WM_NAME"));
        client.kind = kind();
        client.desktop = desktop();
        client.isShaded = hasState("_NET_WM_STATE_SHADED");
        // Some window managers call a shaded window hidden.
        client.isMinimized = hasState("_NET_WM_STATE_HIDDEN") && !client.isShaded;
        client.isFullScreen = hasState("_NET_WM_STATE_FULLSCREEN");
        client.isMaximized =
            hasState("_NET_WM_STATE_MAXIMIZED_VERT") || hasState("_NET_WM_STATE_MAXIMIZED_HORZ");
        client.allowsMinimizing = allows("_NET_WM_ACTION_MINIMIZE");
        client.allowsResizing = allows("_NET_WM_ACTION_RESIZE");
        client.decoration = margins("_NET_FRAME_EXTENTS");
        client.shadow = margins("_GTK_FRAME_EXTENTS");
        client.hasHadShadow |= client.shadow != Margins{};
        client.sizeHints = SizeHints::parse(get("WM_NORMAL_HINTS").values(XCB_ATOM_WM_SIZE_HINTS));
        const auto partialStrut = get("_NET_WM_STRUT_PARTIAL").values(XCB_ATOM_CARDINAL, 12);
        client.struts = Strut::parse(partialStrut.empty() ? get("_NET_WM_STRUT").values(XCB_ATOM_CARDINAL)
                                                          : partialStrut);
    }

private:
    const X11Property& get(std::string_view name) const {
        return all_.at(
            static_cast<std::size_t>(std::ranges::find(propertyNames, name) - propertyNames.begin()));
    }

    bool lists(std::string_view name, std::string_view atom) const {
        return std::ranges::count(get(name).values(XCB_ATOM_ATOM), x11_.atom(atom)) > 0;
    }

    bool hasState(std::string_view state) const { return lists("_NET_WM_STATE", state); }

    bool allows(std::string_view action) const {
        constexpr std::string_view name = "_NET_WM_ALLOWED_ACTIONS";
        return get(name).values(XCB_ATOM_ATOM).empty() || lists(name, action);
    }

    DesktopEntries::WindowIdentity identity() const {
        const auto names = x11_.texts().items(get("WM_CLASS")).value_or(std::vector<std::string>{});
        const auto name = [&](std::size_t index) { return index < names.size() ? names[index] : ""; };
        return {x11_.texts().text(get("_GTK_APPLICATION_ID")).value_or(""), name(0), name(1)};
    }

    Kind declaredKind() const {
        for (const xcb_atom_t type : get("_NET_WM_WINDOW_TYPE").values(XCB_ATOM_ATOM))
            for (const auto& [name, kind] : windowTypes)
                if (type == x11_.atom(name)) return kind;
        return Kind::normal;
    }

    Kind kind() const {
        if (const Kind declared = declaredKind(); declared != Kind::normal) return declared;
        if (get("WM_TRANSIENT_FOR").value(XCB_ATOM_WINDOW).value_or(XCB_NONE) != XCB_NONE)
            return Kind::dialog;
        // Desktop gadgets and drop-down terminals give themselves away by shunning the task bar.
        return hasState("_NET_WM_STATE_SKIP_TASKBAR") ? Kind::other : Kind::normal;
    }

    std::optional<std::uint32_t> desktop() const {
        constexpr std::uint32_t allDesktops = 0xffffffff;
        const auto number = get("_NET_WM_DESKTOP").value(XCB_ATOM_CARDINAL);
        return number == allDesktops ? std::nullopt : number;
    }

    Margins margins(std::string_view name) const {
        constexpr std::uint32_t widestMargin = 1000;
        const auto sides = get(name).values(XCB_ATOM_CARDINAL, 4);
        if (sides.empty() || std::ranges::max(sides) > widestMargin) return {};
        const auto side = [&](std::size_t index) { return static_cast<double>(sides[index]); };
        return {side(0), side(1), side(2), side(3)};
    }

    X11Connection& x11_;
    std::vector<X11Property> all_;
};

std::optional<std::uint32_t> firstPid(const xcb_res_query_client_ids_reply_t* reply) {
    if (!reply) return std::nullopt;
    const auto ids = xcb_res_query_client_ids_ids_iterator(reply);
    if (ids.rem == 0 || xcb_res_client_id_value_value_length(ids.data) == 0) return std::nullopt;
    return *xcb_res_client_id_value_value(ids.data);
}

} // namespace

ClientReader::ClientReader(X11Connection& x11) : x11_(x11) {
    for (const auto name : propertyNames) relevant_.push_back(x11.atom(name));
}

void ClientReader::readPids(const Clients& clients) {
    // Neither is to be had from a connection that has broken.
    const auto* extension = xcb_get_extension_data(x11_.xcb(), &xcb_res_id);
    const auto* setup = xcb_get_setup(x11_.xcb());
    if (!extension || !setup) return;

    const bool serverKnows = extension->present;
    std::vector<xcb_res_query_client_ids_cookie_t> requests;
    for (const auto* client : clients) {
        const xcb_res_client_id_spec_t wanted{client->id, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        if (serverKnows) requests.push_back(xcb_res_query_client_ids(x11_.xcb(), 1, &wanted));
    }
    for (std::size_t index = 0; auto* client : clients) {
        std::optional<std::uint32_t> pid;
        if (serverKnows)
            pid =
                firstPid(owned(xcb_res_query_client_ids_reply(x11_.xcb(), requests[index++], nullptr)).get());
        if (!pid) pid = x11_.property(client->id, "_NET_WM_PID").value(XCB_ATOM_CARDINAL);
        // The windows of a program on another machine at least share their connection's range of ids.
        const auto idRange = static_cast<Pid>(client->id & ~setup->resource_id_mask);
        client->pid = pid ? static_cast<Pid>(*pid) : -idRange;
    }
}

void ClientReader::readTopLevels(const Clients& clients) {
    for (auto* client : clients) client->topLevel = client->id;
    for (Clients climbing = clients; !climbing.empty();) {
        std::vector<xcb_query_tree_cookie_t> requests;
        for (const auto* client : climbing) requests.push_back(xcb_query_tree(x11_.xcb(), client->topLevel));
        for (std::size_t index = 0; auto* client : std::exchange(climbing, {})) {
            const auto tree = owned(xcb_query_tree_reply(x11_.xcb(), requests[index++], nullptr));
            if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE) continue;
            client->topLevel = tree->parent;
            climbing.push_back(client);
        }
    }
}

void ClientReader::readProperties(const Clients& clients) {
    std::vector<xcb_get_property_cookie_t> requests;
    for (const auto* client : clients)
        for (const auto name : propertyNames) requests.push_back(x11_.requestProperty(client->id, name));
    for (std::size_t index = 0; auto* client : clients)
        Properties(x11_, std::span(requests).subspan(index++ * propertyNames.size(), propertyNames.size()))
            .describe(*client);
}

std::vector<xcb_window_t> ClientReader::readGeometry(const Clients& clients) {
    std::vector<xcb_window_t> windows;
    for (const auto* client : clients) windows.push_back(client->id);
    const auto contents = collect(requestGeometry(std::move(windows)));
    std::vector<xcb_window_t> gone;
    for (std::size_t index = 0; auto* client : clients) {
        if (const auto& content = contents[index++])
            client->content = *content;
        else
            gone.push_back(client->id);
    }
    return gone;
}

ClientReader::GeometryRequests ClientReader::requestGeometry(std::vector<xcb_window_t> windows) {
    GeometryRequests requests{.windows = std::move(windows), .cookies = {}};
    for (const auto window : requests.windows)
        requests.cookies.emplace_back(xcb_get_geometry(x11_.xcb(), window),
                                      xcb_translate_coordinates(x11_.xcb(), window, x11_.root(), 0, 0));
    requests.lastRequest = xcb_get_input_focus(x11_.xcb()).sequence;
    return requests;
}

bool ClientReader::isAnswered(GeometryRequests& requests) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!requests.isAnswered && xcb_poll_for_reply(x11_.xcb(), requests.lastRequest, &reply, &error) != 0) {
        std::free(reply);
        std::free(error);
        requests.isAnswered = true;
    }
    return requests.isAnswered;
}

std::vector<std::optional<Rect>> ClientReader::collect(const GeometryRequests& requests) {
    std::vector<std::optional<Rect>> contents;
    for (const auto& [sizeRequest, cornerRequest] : requests.cookies) {
        const auto size = owned(xcb_get_geometry_reply(x11_.xcb(), sizeRequest, nullptr));
        const auto corner = owned(xcb_translate_coordinates_reply(x11_.xcb(), cornerRequest, nullptr));
        contents.push_back(
            size && corner ? std::optional(pixelRect(corner->dst_x, corner->dst_y, size->width, size->height))
                           : std::nullopt);
    }
    if (!requests.isAnswered) xcb_discard_reply(x11_.xcb(), requests.lastRequest);
    return contents;
}

bool ClientReader::isRelevant(xcb_atom_t property) const {
    return std::ranges::count(relevant_, property) > 0;
}

} // namespace kestrun
