/*
 * Checks how the interface language is chosen: an explicit setting wins, and the system setting
 * goes by a list of preferred languages or by the environment variables. The chosen language then
 * decides which of the two texts given to L is returned.
 */
#include "core/text/AppLanguage.h"

#include "support/ScopedLanguage.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Localization, SystemSettingTakesTheFirstPreferredLanguageItKnows) {
    using enum ResolvedLanguage;
    // The language part decides and the region does not, so en-JP is English. Matching is
    // case-sensitive, so JA is unknown, and an unknown or empty list gives English.
    const std::pair<std::vector<std::string>, ResolvedLanguage> cases[] = {
        {{"fr-FR", "ja-JP", "en-US"}, japanese},
        {{"en-JP", "ja-JP"}, english},
        {{"de-DE"}, english},
        {{"JA"}, english},
        {{}, english}};
    for (const auto& [preferred, language] : cases)
        EXPECT_EQ(Localization::resolve(AppLanguage::system, preferred), language)
            << testing::PrintToString(preferred);
}

TEST(Localization, ExplicitSettingOverridesTheSystem) {
    EXPECT_EQ(Localization::resolve(AppLanguage::japanese, {"en"}), ResolvedLanguage::japanese);
    EXPECT_EQ(Localization::resolve(AppLanguage::english, {"ja"}), ResolvedLanguage::english);
}

TEST(Localization, EnvironmentIsReadAfreshInItsOrderOfPrecedence) {
    // LC_ALL set to C settles on English although LANG is Japanese. In the fourth row LANGUAGE
    // beats LC_ALL and its unknown fr is skipped; in the last it has nothing known, so LANG
    // decides.
    const struct {
        const char *list, *all, *messages, *lang, *text;
    } cases[] = {
        {"", "", "", "ja_JP.UTF-8", "はい"}, {"", "", "en_GB", "ja_JP", "Yes"},
        {"", "C", "ja_JP", "ja_JP", "Yes"},  {"fr:ja:en", "en_US", "", "", "はい"},
        {"fr", "", "", "ja_JP", "はい"},
    };
    // The environment counts only under the system setting.
    const ScopedLanguage system(AppLanguage::system);
    for (const auto& c : cases) {
        // Declared inside the loop, so each row sets its own values before L reads them.
        const ScopedVariable variables[] = {
            {"LANGUAGE", c.list}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        EXPECT_EQ(L("はい", "Yes"), c.text) << c.list << '|' << c.all << '|' << c.messages << '|' << c.lang;
    }
}

TEST(Localization, LanguagesKeepTheirOwnNamesAndStoredValuesAreExact) {
    const ScopedLanguage japanese(AppLanguage::japanese);
    // Only this title is translated; English keeps its own name under a Japanese interface.
    EXPECT_EQ(titleOf(AppLanguage::system), "システムに合わせる");
    EXPECT_EQ(titleOf(AppLanguage::english), "English");
    EXPECT_EQ(fromRawValue<AppLanguage>("ja"), AppLanguage::japanese);
    EXPECT_EQ(fromRawValue<AppLanguage>("JA"), std::nullopt);
}

} // namespace
} // namespace kestrun
