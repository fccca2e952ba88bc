#pragma once

#include "core/files/ReadFailure.h"
#include "core/settings/AppSettings.h"
#include "core/settings/PreferenceValue.h"

#include <array>
#include <filesystem>
#include <string_view>

/// Where the program keeps its data, the form of settings.json, and what is taken over from earlier versions.
///
/// `kstr` uses this too, so nothing here may call into `Unicode`.
namespace kestrun::SettingsFile {

/// The data folder. It is created by whoever first writes into it.
std::filesystem::path directory();
/// The data folder from the time when the program had another name.
std::filesystem::path legacyDirectory();

std::filesystem::path settingsURL();
std::filesystem::path groupsURL();
std::filesystem::path workspacesURL();
std::filesystem::path rulesURL();

inline constexpr std::array dataFileNames{"settings.json", "groups.json", "workspaces.json", "rules.json"};

/// The preferences in which an earlier version kept single settings.
inline constexpr std::array legacyKeys{"gap",          "includeMinimized", "linkedResize", "rulesEnabled",
                                       "dragModifier", "dragGridCols",     "dragGridRows", "appLanguage"};
/// The preference in which it kept the text that is now groups.json.
inline constexpr const char* legacyGroupsKey = "appGroups";

std::string encode(const AppSettings& settings);

/// None unless the text is a JSON object. Each key that is missing or malformed takes its default on its own.
std::optional<AppSettings> decode(std::string_view text, ReadFailure* failure = nullptr);

/// Whether `decode` drops favourites or assigned shortcuts, which are work to make again.
bool dropsUserData(std::string_view text, ReadFailure* why = nullptr);

/// The language chosen in settings.json, for a program that needs no other setting.
AppLanguage storedLanguage();

/// The settings that an earlier version kept under `legacyKeys`.
AppSettings migrate(const PreferenceReader& read);

/// Moves the data files that `to` lacks out of `from`, and deletes `from` if only litter remains in it.
/// Gives the names moved; a file that can't be moved stays, to be tried at the next start.
std::vector<std::string> migrateLegacyDirectory(const std::filesystem::path& from,
                                                const std::filesystem::path& to);

} // namespace kestrun::SettingsFile
