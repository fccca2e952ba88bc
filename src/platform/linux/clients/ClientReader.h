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

    /// Whether `readProperties` looks at this one.
    bool isRelevant(xcb_atom_t property) const;

private:
    X11Connection& x11_;
    std::vector<xcb_atom_t> relevant_;
};

} // namespace kestrun
