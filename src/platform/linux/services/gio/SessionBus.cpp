/*
 * Calls D-Bus methods on the session bus, either waiting for the reply or leaving the outcome to a
 * callback. Both ways take over the arguments before they ask for the connection, so the tuple is
 * released even when there is no bus. GLib's error details are dropped, and a caller learns only
 * that the call failed.
 */
#include "platform/linux/services/gio/SessionBus.h"

namespace kestrun::SessionBus {
namespace {

constexpr int replyTimeoutMilliseconds = 2000;
constexpr int defaultTimeout = -1;

GLibOwned<GDBusConnection> connect() {
    // GIO shares one session connection within the process, so asking again for each call is
    // cheap.
    GLibOwned<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    // Windows can still be arranged after the bus has gone.
    if (bus) g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
    return bus;
}

GLibOwned<GVariant> adopt(GVariant* floating) {
    return GLibOwned<GVariant>(floating ? g_variant_ref_sink(floating) : nullptr);
}

// Takes back the callback that `send` put on the heap, so it is freed whether or not it runs.
void finishSending(GObject* bus, GAsyncResult* result, gpointer context) {
    const std::unique_ptr<std::function<void()>> onFailure(static_cast<std::function<void()>*>(context));
    const GLibOwned<GVariant> reply(g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr));
    if (!reply) (*onFailure)();
}

} // namespace

GLibOwned<GVariant> call(const Method& method, GVariant* arguments) {
    const auto tuple = adopt(arguments);
    const auto bus = connect();
    if (!bus) return nullptr;
    return GLibOwned<GVariant>(g_dbus_connection_call_sync(
        bus.get(), method.service, method.object, method.interface, method.name, tuple.get(), nullptr,
        G_DBUS_CALL_FLAGS_NONE, replyTimeoutMilliseconds, nullptr, nullptr));
}

void send(const Method& method, GVariant* arguments, std::function<void()> onFailure) {
    const auto tuple = adopt(arguments);
    const auto bus = connect();
    if (!bus) return onFailure();
    // GIO holds its own references while the call is pending, so ours may end with this function.
    g_dbus_connection_call(bus.get(), method.service, method.object, method.interface, method.name,
                           tuple.get(), nullptr, G_DBUS_CALL_FLAGS_NONE, defaultTimeout, nullptr,
                           finishSending, new std::function<void()>(std::move(onFailure)));
}

} // namespace kestrun::SessionBus
