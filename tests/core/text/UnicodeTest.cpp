/*
 * Checks the text helpers on input where working byte by byte or in ASCII would go wrong: composed
 * and decomposed letters, joined emoji, case changes that alter the length, and invalid UTF-8.
 */
#include "core/text/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace kestrun {

TEST(Unicode, TrimsEveryKindOfSpaceAndLineBreaksOnlyWhenAsked) {
    EXPECT_EQ(Unicode::trimmed("\u3000\t a b\u00A0\r\n\u2028"), "a b");
    EXPECT_EQ(Unicode::trimmed(" \n "), "");
    // Trimming from the end removes the no-break space and stops at the line break, which is not a
    // space here.
    EXPECT_EQ(Unicode::trimmedOfSpaces("\u3000\t😀\n\u00A0"), "😀\n");
}

TEST(Unicode, PrefixCountsWhatAReaderSeesAsCharacters) {
    // The three characters kept are seven code points: two for the flag, two for the accented e
    // and three for the joined emoji.
    EXPECT_EQ(Unicode::prefix("🇯🇵e\u0301👩\u200D💻xyz", 3), "🇯🇵e\u0301👩\u200D💻");
    EXPECT_EQ(Unicode::prefix("日本", 40), "日本");
    EXPECT_EQ(Unicode::prefix("abc", 0), "");
}

TEST(Unicode, ContainmentIgnoresCaseAndCompositionButNotAccents) {
    // A match must cover whole characters, so q is not found in a q with a dot above, but is found
    // when a plain q follows. An empty fragment matches nothing, and an invalid byte does not
    // spoil the rest of the text.
    for (const auto& [text, fragment, expected] : {
             std::tuple{"My NOTES", "notes", true},
             {"ПРИВЕТ мир", "привет", true},
             {"Straße", "STRASSE", true},
             {"CAFE\u0301", "caf\u00E9", true},
             {"cafe\u0301", "cafe", false},
             {"cafe", "caf\u00E9", false},
             {"q\u0307", "q", false},
             {"q\u0307 q", "q", true},
             {"bad \xFF Bytes", "bytes", true},
             {"text", "", false},
         })
        EXPECT_EQ(Unicode::containsIgnoringCase(text, fragment), expected) << text << " / " << fragment;
}

TEST(Unicode, EqualityIsCanonical) {
    EXPECT_TRUE(Unicode::equal("\u30B0", "\u30AF\u3099"));
    EXPECT_FALSE(Unicode::equal("Work", "work"));
    EXPECT_TRUE(Unicode::equalIgnoringCase("E\u0301cole", "\u00E9COLE"));
    EXPECT_FALSE(Unicode::equalIgnoringCase("ecole", "\u00E9cole"));
}

TEST(Unicode, ChangesCaseAndRepairsBeyondAscii) {
    EXPECT_EQ(Unicode::uppercased("éß"), "ÉSS");
    EXPECT_EQ(Unicode::lowercased("ÉЖ"), "éж");
    // The cut-off sequence of two bytes becomes one replacement character, not two.
    EXPECT_EQ(Unicode::repaired("日\xE6\x9C z\xFF"), "日\uFFFD z\uFFFD");
}

TEST(Unicode, NaturalOrderReadsNumbersAndIgnoresCase) {
    std::vector<std::string> names{"Zed", "item 10", "Item 2", "Éditeur", "alpha"};
    // Comparing character by character would put item 10 before Item 2.
    std::ranges::sort(names, Unicode::naturalLess);
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Éditeur", "Item 2", "item 10", "Zed"}));
}

} // namespace kestrun
