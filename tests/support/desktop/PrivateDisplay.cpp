#include "support/desktop/PrivateDisplay.h"

#include "core/text/Concat.h"
#include "support/desktop/Eventually.h"

namespace kestrun {
namespace {

/// The same language and look on every machine, and no helper services that are slow to start.
constexpr std::pair<const char*, const char*> settings[] = {
    {"LC_ALL", "C.UTF-8"},
    {"XDG_SESSION_TYPE", "x11"},
    {"QT_QPA_PLATFORM", "xcb"},
    {"GDK_BACKEND", "x11"},
    {"GSETTINGS_BACKEND", "keyfile"},
    {"GSK_RENDERER", "cairo"},
    {"GIO_USE_VFS", "local"},
    {"GTK_A11Y", "none"},
    {"NO_AT_BRIDGE", "1"},
    {"ADW_DISABLE_PORTAL", "1"},
};

constexpr const char* unwanted[] = {
    "LANGUAGE",   "WAYLAND_DISPLAY", "SESSION_MANAGER",         "XDG_CURRENT_DESKTOP",  "XAUTHORITY",
    "GDK_SCALE",  "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME", "QT_IM_MODULE",
    "XMODIFIERS",
};

/// What a server prints once it is ready.
std::string firstLine(std::string_view name, ChildProcess& server) {
    const auto hasLine = [&] { return server.output().ends_with('\n'); };
    if (!eventually([&] { return hasLine() || server.exitStatus(); }) || !hasLine())
        throw std::runtime_error(concat(name, " did not start: ", server.errors()));
    const std::string output = server.output();
    return output.substr(0, output.find('\n'));
}

} // namespace

PrivateDisplay::PrivateDisplay(Size pixels) {
    prepareEnvironment();
    const auto screen = concat(static_cast<int>(pixels.width), "x", static_cast<int>(pixels.height), "x24");
    // Without -noreset the server forgets its monitors whenever its last client leaves.
    server_.emplace(ChildProcess::Arguments{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-dpi",
                                            "96", "-screen", "0", screen});
    environment_.emplace_back("DISPLAY", concat(":", firstLine("Xvfb", *server_)).c_str());
    bus_.emplace(ChildProcess::Arguments{"dbus-daemon", "--session", "--nofork", "--print-address",
                                         concat("--address=unix:path=", (home() / "run/bus").string())});
    environment_.emplace_back("DBUS_SESSION_BUS_ADDRESS", firstLine("dbus-daemon", *bus_).c_str());
}

PrivateDisplay::~PrivateDisplay() {
    home_.endPrograms({server_->pid(), bus_->pid()});
}

void PrivateDisplay::prepareEnvironment() {
    for (const auto& [name, value] : settings) environment_.emplace_back(name, value);
    // The calculator would fetch exchange rates at every start.
    home().write(gsettingsFile, "[org/gnome/calculator]\nrefresh-interval=0\n");
    for (const char* name : unwanted) environment_.emplace_back(name, nullptr);
}

} // namespace kestrun
