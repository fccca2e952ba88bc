#pragma once

#include <string_view>

/// One function for each kind of input that comes from outside the program.
///
/// Each decodes its bytes, runs the value through the geometry, and writes it and reads it back. It returns
/// whether the bytes decoded, and throws when the value breaks a rule.
namespace kestrun::FuzzTargets {

/// A line as it arrives on the socket.
bool request(std::string_view line);
/// The arguments of `kstr`, one to a line.
bool words(std::string_view lines);
bool url(std::string_view text);

// The data files.
bool settings(std::string_view text);
bool groups(std::string_view text);
bool rules(std::string_view text);
bool workspaces(std::string_view text);

} // namespace kestrun::FuzzTargets
