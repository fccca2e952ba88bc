#pragma once

#include "platform/linux/clients/ClientWindow.h"
#include "platform/linux/x11/X11Connection.h"

namespace kestrun {

/// Fills in client windows from the server. Each call asks about all its windows before it awaits the first
/// answer, so its cost hardly depends on their number.
class ClientReader {
public:
    using Clients = std::vector<ClientWindow*>;

    explicit ClientReader(X11Connection& x11);

    void readPids(const Clients& clients);
    void readTopLevels(const Clients& clients);
    void readProperties(const Clients& clients);

    /// Gives the windows that no longer exist.
    std::vector<xcb_window_t> readGeometry(const Clients& clients);

    /// The same in two steps, so that the answers can arrive while the program does something else.
    struct GeometryRequests {
        std::vector<xcb_window_t> windows;
        std::vector<std::pair<xcb_get_geometry_cookie_t, xcb_translate_coordinates_cookie_t>> cookies;
        /// Asked last, so answered last.
        unsigned int lastRequest = 0;
        bool isAnswered = false;
    };
    GeometryRequests requestGeometry(std::vector<xcb_window_t> windows);
    /// Whether `collect` would return at once.
    bool isAnswered(GeometryRequests& requests);
    /// Each window's content, in order; none for a window that no longer exists.
    std::vector<std::optional<Rect>> collect(const GeometryRequests& requests);

    /// Whether `readProperties` looks at this one.
    bool isRelevant(xcb_atom_t property) const;

private:
    X11Connection& x11_;
    std::vector<xcb_atom_t> relevant_;
};

} // namespace kestrun
