/*
 * Checks the path from JSON text to model values and back. `Json::parse` throws `Json::Error`,
 * whereas `Json::decode` returns an empty optional and, on request, fills a `ReadFailure` with the
 * reason in English and Japanese. `Json::write` and `Json::print` lead back to text. The grid
 * types serve as sample models, and their numbers pass through without correction.
 */
#include "core/json/ModelForms.h"

#include <gtest/gtest.h>

namespace kestrun {

using namespace std::string_literals;

TEST(Json, TakesExactlyOneWellFormedValue) {
    // The `s` suffix keeps the length of the literal; as a plain C string, "{}\0{" would end at
    // the zero byte and look like a valid object. 1e999 is well formed but too large for a double.
    for (const auto& text : {""s, "{"s, "{} {}"s, "[1,]"s, "{}\0{"s, "\"\xFF\""s, "\"\\ud800\""s, "1e999"s})
        EXPECT_THROW(Json::parse(text), Json::Error) << text;
    // A leading byte order mark and white space around the value are accepted.
    EXPECT_TRUE(Json::parse("\xEF\xBB\xBF {}\r\n").is_object());
}

TEST(Json, RefusesHostileNestingButNotBracketsInStrings) {
    const std::string brackets(100'000, '[');
    EXPECT_THROW(Json::parse(brackets + std::string(brackets.size(), ']')), Json::Error);
    // The text starts with a quote and an escaped quote. Were the escaped one taken for the end of
    // the string, the 100,000 brackets after it would count as nesting.
    EXPECT_EQ(Json::decode<std::string>(R"("\")" + brackets + '"'), '"' + brackets);
}

// The largest 64-bit integer has no exact double, so a detour through double would turn it into
// 2^63 and make it indistinguishable from the refused number one above. 8.0 is accepted because
// nothing is lost.
TEST(Json, WholeNumbersAreNeverRoundedOrWrapped) {
    EXPECT_EQ(Json::decode<std::int64_t>("8.0"), 8);
    EXPECT_EQ(Json::decode<std::int64_t>("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Json::decode<std::int64_t>("-9223372036854775808"), INT64_MIN);
    for (const auto* text : {"8.5", "9223372036854775808", "-9223372036854775809", "1e30", "true", "\"8\""})
        EXPECT_FALSE(Json::decode<std::int64_t>(text)) << text;
}

// Unknown keys are ignored, but a known key counts even when it holds null: {"a": {}, "b": null}
// has two. Only after the count is the value checked for being an object.
TEST(Json, AChoiceNeedsExactlyOneKnownKeyHoldingAnObject) {
    const auto caseOf = [](const char* text) -> std::string {
        try {
            return std::string(Json::readCase(Json::parse(text), {"a", "b"}).name);
        } catch (const Json::Error& error) {
            return error.what();
        }
    };
    EXPECT_EQ(caseOf(R"({"b": {"x": 1}, "other": 2})"), "b");
    EXPECT_EQ(caseOf("{}"), "Invalid number of keys found, expected one.");
    EXPECT_EQ(caseOf(R"({"a": {}, "b": null})"), "Invalid number of keys found, expected one.");
    EXPECT_EQ(caseOf(R"({"a": null})"), "expected an object");
}

// Lines, columns and items count from 1, and columns count characters rather than bytes, so the
// two-byte "é" moves the x to column 17, not 18. Text that ends early is reported one past its
// last character. 1e999 has no position because its syntax is right.
TEST(Json, AFailureSaysWhereTheTextStopsBeingJsonOrWhatWasExpectedWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"cols": 1, "rows": 2}, broken)", "it stops being JSON at line 1, column 26"},
        {"[\n  {\"cols\": \"é\", x", "it stops being JSON at line 2, column 17"},
        {"[\0]"s, "it stops being JSON at line 1, column 2"},
        {"[\n  {\"cols\": 1,\n   \"rows\": 2}", "it ends before its JSON does, at line 3, column 14"},
        {"", "it is empty"},
        {"[1e999]", "it has the wrong form (a number is out of range)"},
        {"{}", "it has the wrong form (expected an array)"},
        {R"([{"cols": 1, "rows": 2}, {"cols": "3", "rows": 1}])",
         R"(it has the wrong form (at item 2 › "cols": expected a whole number))"},
        {R"([{"cols": 1}])", R"(it has the wrong form (at item 1: missing key "rows"))"},
    };
    for (const auto& [text, why] : cases) {
        ReadFailure failure;
        EXPECT_FALSE(Json::decode<std::vector<GridSize>>(text, &failure)) << text;
        EXPECT_EQ(failure.en, why) << text;
        EXPECT_FALSE(failure.ja.empty()) << text;
    }

    ReadFailure failure;
    Json::decode<std::vector<GridSize>>(R"([{"cols": 1}])", &failure);
    EXPECT_EQ(failure.ja, R"(形が違います（1 番目の項目："rows" がありません）)");
    // Uses the same `failure` again: a new failure replaces the earlier message.
    Json::decode<std::vector<GridSize>>("[\n  {", &failure);
    EXPECT_EQ(failure.ja, "JSON の途中で終わっています（2 行目の 4 文字目）");
}

// The invalid byte 0xFF is printed as U+FFFD instead of making the output unreadable. The pretty
// style also ends with a line break.
TEST(Json, PrintingRepairsTextAndEscapesSlashesOnRequest) {
    const Json::Value text = "a/\\/\n\xFF";
    EXPECT_EQ(Json::print(text, Json::Style::compact), "\"a/\\\\/\\n\uFFFD\"");
    EXPECT_EQ(Json::print(text, Json::Style::prettyWithEscapedSlashes), "\"a\\/\\\\\\/\\n\uFFFD\"\n");
}

// Row 99 and the 0 by -3 grid must survive a round trip, so limits are applied when a slot is
// used, not when it is read. The comparison is by text, which also fixes the order of the keys.
TEST(Json, AGridSlotKeepsItsNumbersAsStored) {
    const std::string text =
        R"({"from":{"col":5,"row":99},"grid":{"cols":0,"rows":-3},"to":{"col":-1,"row":0}})";
    EXPECT_EQ(Json::print(Json::write(Json::decode<GridSlot>(text).value()), Json::Style::compact), text);
    EXPECT_FALSE(Json::decode<GridSize>(R"({"cols": 6})"));
}

} // namespace kestrun
