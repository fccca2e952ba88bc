/*
 * Checks that typed preference values survive a round trip through JSON and that unreadable ones
 * are dropped singly.
 */
#include "core/settings/PreferencesFile.h"

#include <gtest/gtest.h>

namespace kestrun {

TEST(PreferencesFile, EveryKindOfValueKeepsItsType) {
    // The whole 8 and the real 8.0 must not become the same type when read back.
    const PreferencesFile::Values values{
        {"flag", true},   {"whole", 8},
        {"real", 8.0},    {"list", std::vector<std::string>{"ja"}},
        {"text", "[\"]"}, {"sizes", NumberLists{{"editor", {640, 0.5}}}},
    };
    EXPECT_EQ(PreferencesFile::decode(PreferencesFile::encode(values)), values);
}

TEST(PreferencesFile, AValueOfNoKnownKindSparesTheOthers) {
    // One bad list discards sizes entirely, its good list included.
    EXPECT_EQ(PreferencesFile::decode(R"({"sizes": {"a": [1, 2], "b": "x"}, "none": null, "gap": 4})"),
              (PreferencesFile::Values{{"gap", 4}}));
    EXPECT_FALSE(PreferencesFile::decode("[]"));
}

} // namespace kestrun
