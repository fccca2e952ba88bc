#include "platform/linux/services/gio/Launcher.h"

#include "platform/linux/services/gio/GLibOwned.h"

#include <gio/gdesktopappinfo.h>
#include <unistd.h>

#include <csignal>

namespace kestrun::Launcher {
namespace {

// Unless told otherwise, GLib closes our descriptors and forks twice, which leaves no zombie.
constexpr auto spawnFlags =
    static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);

/// Runs between fork and exec. In a session of its own, a Ctrl-C meant for us doesn't reach the program.
void detach(gpointer) {
    setsid();
    for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

std::string reason(const GLibOwned<GError>& error) {
    return error ? error->message : "";
}

} // namespace

std::optional<std::string> launch(GAppInfo& application, std::string uri) {
    GList uris{.data = uri.data()};
    GError* error = nullptr;
    if (g_desktop_app_info_launch_uris_as_manager(G_DESKTOP_APP_INFO(&application),
                                                  uri.empty() ? nullptr : &uris, nullptr, spawnFlags, detach,
                                                  nullptr, nullptr, nullptr, &error))
        return std::nullopt;
    return reason(GLibOwned<GError>(error));
}

std::optional<std::string> run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    GError* error = nullptr;
    if (g_spawn_async(nullptr, argv.data(), nullptr, spawnFlags, detach, nullptr, nullptr, &error))
        return std::nullopt;
    return reason(GLibOwned<GError>(error));
}

} // namespace kestrun::Launcher
