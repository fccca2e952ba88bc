#pragma once

#include "core/files/ReadFailure.h"
#include "core/settings/PreferenceValue.h"

#include <filesystem>
#include <string_view>

/// preferences.json: one object, with a member for each preference.
namespace kestrun::PreferencesFile {

using Values = std::map<std::string, PreferenceValue>;

std::filesystem::path url();

std::string encode(const Values& values);

/// None unless the text is a JSON object. A member that is no kind of `PreferenceValue` is left out.
std::optional<Values> decode(std::string_view text, ReadFailure* failure = nullptr);

} // namespace kestrun::PreferencesFile
