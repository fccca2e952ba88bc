#pragma once

#include "platform/linux/services/gio/GLibOwned.h"

#include <functional>

/// Calls to the desktop's services over D-Bus. A service that isn't running is started. `arguments` is a
/// floating tuple, which the call consumes, or null.
namespace kestrun::SessionBus {

struct Method {
    const char* service;
    const char* object;
    const char* interface;
    const char* name;
};

/// Waits for the reply, but not for long. Null when there is no bus, no such service, an error or no answer.
GLibOwned<GVariant> call(const Method& method, GVariant* arguments = nullptr);

/// Doesn't wait. `onFailure` runs, at once or from the event loop, when nobody carried the call out.
void send(const Method& method, GVariant* arguments, std::function<void()> onFailure);

} // namespace kestrun::SessionBus
