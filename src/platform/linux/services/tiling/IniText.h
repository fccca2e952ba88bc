#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Reads and changes one key of a KDE configuration file, leaving every other line as it is. GLib's parser
/// won't do: it rejects the nested group names in these files.
namespace kestrun::IniText {

std::optional<std::string> value(std::string_view text, std::string_view group, std::string_view key);

std::string withValue(std::string text, std::string_view group, std::string_view key, std::string_view value);

} // namespace kestrun::IniText
