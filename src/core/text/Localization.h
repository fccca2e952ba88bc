#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// The user's choice of language.
enum class AppLanguage { system, japanese, english };

/// The language in use.
enum class ResolvedLanguage { japanese, english };

namespace Localization {

AppLanguage setting();
void setSetting(AppLanguage language);
/// For a program that seldom speaks for itself: the setting is looked up when it is first needed.
void setSettingLookup(AppLanguage (*lookup)());

/// The setting applied to the environment's preferred languages, as they are now.
ResolvedLanguage current();
ResolvedLanguage resolve(AppLanguage setting, const std::vector<std::string>& preferred);

} // namespace Localization

/// Picks the Japanese or the English form of a text at the moment it is built.
std::string L(std::string_view ja, std::string_view en);

} // namespace kestrun
