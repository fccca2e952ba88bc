#pragma once

#include <gio/gio.h>

#include <optional>
#include <string>
#include <vector>

/// Starts programs that have nothing more to do with us: they get none of our descriptors or signal settings,
/// are not our children, and outlive us. Both functions give the reason when the start failed.
namespace kestrun::Launcher {

/// Starts the application of a desktop entry, with a `uri` to open unless that is empty.
std::optional<std::string> launch(GAppInfo& application, std::string uri = {});

/// Starts a program of the search path. No shell reads the arguments.
std::optional<std::string> run(std::vector<std::string> arguments);

} // namespace kestrun::Launcher
