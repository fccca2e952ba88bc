/*
 * Chooses between Japanese and English from a setting kept for the whole process and, when that is
 * `system`, from the environment. A registered lookup replaces the setting at the next read,
 * unless `setSetting` drops it first. `L` resolves the language anew at each call, so texts built
 * earlier keep their old language.
 */
#include "core/text/Localization.h"

#include "core/text/Pieces.h"

#include <cstdlib>
#include <utility>

namespace kestrun {
namespace {

AppLanguage chosen = AppLanguage::system;
AppLanguage (*pendingLookup)() = nullptr;

/// The list in LANGUAGE, then the one locale that governs messages.
std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    if (const char* list = std::getenv("LANGUAGE"))
        for (const auto entry : split(list, ":")) languages.emplace_back(entry);
    // The first of these that is set and not empty hides the ones after it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(name);
        if (!locale || !*locale) continue;
        languages.emplace_back(locale);
        break;
    }
    return languages;
}

} // namespace

AppLanguage Localization::setting() {
    // The pointer is cleared before the call, so a lookup that itself reads the setting gets the
    // present value and does not call itself again.
    if (pendingLookup) chosen = std::exchange(pendingLookup, nullptr)();
    return chosen;
}

void Localization::setSetting(AppLanguage language) {
    pendingLookup = nullptr;
    chosen = language;
}

void Localization::setSettingLookup(AppLanguage (*const lookup)()) {
    pendingLookup = lookup;
}

ResolvedLanguage Localization::current() {
    const auto language = setting();
    return resolve(language,
                   language == AppLanguage::system ? preferredLanguages() : std::vector<std::string>{});
}

ResolvedLanguage Localization::resolve(AppLanguage setting, const std::vector<std::string>& preferred) {
    if (setting == AppLanguage::japanese) return ResolvedLanguage::japanese;
    if (setting == AppLanguage::english) return ResolvedLanguage::english;
    for (const auto& language : preferred) {
        // Matching the start accepts "ja_JP.UTF-8". Languages other than these two are passed
        // over: "fr" then "ja" gives Japanese, while "en" then "ja" stops at English.
        if (language.starts_with("ja")) return ResolvedLanguage::japanese;
        if (language.starts_with("en")) break;
    }
    return ResolvedLanguage::english;
}

std::string L(std::string_view ja, std::string_view en) {
    return std::string(Localization::current() == ResolvedLanguage::japanese ? ja : en);
}

} // namespace kestrun
