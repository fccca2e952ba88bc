/*
 * Checks that text quoted in messages loses its Unicode direction controls, each replaced by one
 * space, and that shortening and quoting work on the result. The quotation marks follow the
 * current language, so the tests set it for a scope.
 */
#include "core/text/Excerpt.h"

#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Excerpt, EveryDirectionControlBecomesASpaceAndNothingElseChanges) {
    // Pairs of input and expected output; where both sides are equal, the text must pass through
    // untouched.
    const std::pair<std::string, std::string> cases[] = {
        {"\u202A\u202B\u202C\u202D\u202E", "     "},
        {"a\u2066b\u2067c\u2068d\u2069e", "a b c d e"},
        {"(\u061C)(\u200E)(\u200F)", "( )( )( )"},
        // The characters beside the controls, and Hebrew itself.
        {"\u061B\u061D\u200D\u2010\u2028\u202F\u2065\u206A",
         "\u061B\u061D\u200D\u2010\u2028\u202F\u2065\u206A"},
        {"שלום Dev", "שלום Dev"},
        // Bytes that are no character stay as they are.
        {"\xE2\x80", "\xE2\x80"},
        {"\xE2\x80\xAE\xE2\x80", " \xE2\x80"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(withoutDirectionControls(text), expected) << text;
}

TEST(Excerpt, QuotesWithoutDirectionControlsAndCountsCharactersAfterward) {
    std::string overrides;
    for (int count = 0; count < 60; ++count) overrides += "\u202E";
    // Sixty controls become sixty spaces, of which 48 are kept before the ellipsis. The limit
    // counts characters, not the three bytes each control takes in UTF-8.
    EXPECT_EQ(excerpt(overrides), std::string(48, ' ') + "…");
    EXPECT_EQ(excerpt("\u202Eabc"), " abc");

    const ScopedLanguage english(AppLanguage::english);
    EXPECT_EQ(inQuotes("\u202E(Dev)"), "\" (Dev)\"");
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(inQuotes("\u2067開発"), "「 開発」");
}

} // namespace
} // namespace kestrun
