#include "platform/linux/services/DesktopShell.h"

#include "core/text/Concat.h"
#include "platform/linux/services/gio/Launcher.h"
#include "platform/linux/services/gio/SessionBus.h"
#include "platform/linux/x11/X11Connection.h"

namespace kestrun {
namespace {

constexpr SessionBus::Method showItems{"org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems"};

struct SettingsProgram {
    /// A part of the window manager's name or of XDG_CURRENT_DESKTOP.
    std::string_view desktop;
    const char* program;
    const char* page = nullptr;
};

// The first one that fits and is installed is started, so forks come before what they were forked from.
constexpr SettingsProgram settingsPrograms[] = {
    {"Muffin", "cinnamon-settings", "windows"},
    {"Marco", "mate-window-properties"},
    {"Xfwm4", "xfwm4-tweaks-settings"},
    {"KWin", "systemsettings", "kcm_kwinscreenedges"},
    {"KWin", "kcmshell5", "kwinscreenedges"},
    {"Openbox", "obconf"},
    {"Cinnamon", "cinnamon-settings"},
    {"MATE", "mate-control-center"},
    {"XFCE", "xfce4-settings-manager"},
    {"KDE", "systemsettings"},
    {"LXQt", "lxqt-config"},
    {"GNOME", "gnome-control-center", "multitasking"},
};

/// Empty for a relative path.
std::string uriOf(const std::filesystem::path& path) {
    const GLibOwned<char> uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
    return uri ? uri.get() : "";
}

void openFolder(const std::filesystem::path& folder) {
    const GLibOwned<GAppInfo> fileManager(g_app_info_get_default_for_type("inode/directory", FALSE));
    if (fileManager) Launcher::launch(*fileManager, uriOf(folder));
}

} // namespace

void DesktopShell::beep() {
    xcb_bell(x11_.xcb(), 0);
}

void DesktopShell::reveal(const std::filesystem::path& file) {
    const std::string uri = uriOf(file);
    if (uri.empty()) return;
    const char* const uris[] = {uri.c_str(), nullptr};
    SessionBus::send(showItems, g_variant_new("(^ass)", uris, ""),
                     [folder = file.parent_path()] { openFolder(folder); });
}

void DesktopShell::openSystemSettings() {
    const char* const session = g_getenv("XDG_CURRENT_DESKTOP");
    const std::string names = concat(x11_.windowManagerName().value_or(""), ':', session ? session : "");
    for (const auto& [desktop, program, page] : settingsPrograms) {
        if (names.find(desktop) == std::string::npos) continue;
        std::vector<std::string> arguments{program};
        if (page) arguments.emplace_back(page);
        const auto failure = Launcher::run(std::move(arguments));
        if (!failure) return;
    }
}

} // namespace kestrun
