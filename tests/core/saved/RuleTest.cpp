/*
 * Checks rules that tie an app, and optionally part of a window title, to an action. A matching
 * title beats a rule without one, and list order settles the rest. Rules are stored as JSON that
 * must survive a round trip, and decoding is strict: a malformed action fails the file instead of
 * being skipped. Actions also describe themselves in the language current at the time of the call.
 */
#include "core/saved/Rule.h"

#include "core/text/Concat.h"
#include "support/JsonText.h"
#include "support/ScopedLanguage.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

// Each rule gets its own random id, so comparing rules for equality tells which of several similar
// ones was chosen.
Rule rule(std::string app, std::optional<std::string> fragment = {}, bool enabled = true) {
    return {Uuid::random(), enabled, std::move(app), std::move(fragment)};
}

// The keys stand in alphabetical order, as the encoder writes them, so the text can be compared
// after a round trip. Additional members go last, which suits titleContains.
std::string fileWith(std::string_view action, std::string_view more = "") {
    return concat(R"([{"action":)", action,
                  R"(, "app": "a/b", "enabled": false, "id": "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9")", more,
                  "}]");
}

TEST(Rules, ATitleConditionBeatsTheOrderOfTheList) {
    const std::vector rules{rule("x", "notes", false), rule("x", "   "),  rule("x"),
                            rule("x", " Notes\t"),     rule("x", "note"), rule("y", "a\n")};
    // Rule 3 wins over rule 1, which has no real title condition, and over rule 4, which also
    // matches but comes later. Rule 0 is disabled. Spaces and tabs around the fragment and its
    // case don't count.
    EXPECT_EQ(Rules::firstMatch(rules, "x", "my NOTES"), rules[3]);
    // A fragment of spaces alone is no condition, so rule 1 matches any title, even a missing one.
    EXPECT_EQ(Rules::firstMatch(rules, "x", "Inbox"), rules[1]);
    EXPECT_EQ(Rules::firstMatch(rules, "x", std::nullopt), rules[1]);
    // Trimming spares line breaks: the fragment keeps its newline, which the title lacks.
    EXPECT_FALSE(Rules::firstMatch(rules, "y", "a"));
    EXPECT_FALSE(Rules::firstMatch(rules, "y", std::nullopt));
    EXPECT_FALSE(Rules::firstMatch(rules, "X", "notes"));
    EXPECT_FALSE(Rules::firstMatch(rules, std::nullopt, "notes"));
}

TEST(Rules, OnlyEnabledRulesHaveTheirAppWatched) {
    // An app with several enabled rules is listed once.
    EXPECT_THAT(Rules::watchedApps({rule("x"), rule("x", "t"), rule("y", {}, false)}),
                testing::ElementsAre("x"));
}

TEST(Rules, EveryActionIsWrittenAsItWasRead) {
    const auto* slot =
        R"({"from": {"col": 3, "row": 0}, "grid": {"cols": 6, "rows": 4}, "to": {"col": 5, "row": 1}})";
    for (const auto& file : {fileWith(R"({"retile": {}})"),
                             fileWith(R"({"preset": {"_0": "maximize"}})", R"(, "titleContains": "t")"),
                             fileWith(concat(R"({"slot": {"_0":)", slot, "}}")),
                             fileWith(concat(R"({"slot": {"_0":)", slot, R"(, "screen": "main"}})"))})
        EXPECT_EQ(squeezed(Rules::encode(Rules::decode(file).value())), squeezed(file));
}

TEST(Rules, NullsAndForeignKeysAreForgivenButNothingElse) {
    EXPECT_EQ(
        Rules::decode(fileWith(R"({"retile": {"x": 1}, "y": 2})", R"(, "titleContains": null)")).value(),
        Rules::decode(fileWith(R"({"retile": {}})")));
    // An action needs exactly one known kind with a complete payload. Preset names are
    // case-sensitive, and two kinds at once are refused rather than one being picked.
    for (const auto* action : {"null", "{}", R"({"retile": 1})", R"({"preset": {"_0": "Left"}})",
                               R"({"slot": {}})", R"({"retile": {}, "preset": {"_0": "left"}})"})
        EXPECT_FALSE(Rules::decode(fileWith(action))) << action;
    EXPECT_FALSE(Rules::decode(fileWith(R"({"retile": {}})", R"(, "titleContains": 5)")));
}

TEST(RuleAction, SummarisesItselfInBothLanguages) {
    using Slot = RuleAction::Slot;
    const std::vector<std::tuple<RuleAction, const char*, const char*>> cases{
        {RuleAction::Retile{}, "Re-tile", "一括整列し直す"},
        {PresetCommand::left, "Preset: Left Half", "定型配置：左半分"},
        {Slot{{{6, 4}, {3, 0}, {5, 1}}, "main"}, "Grid: 3 × 2 of 6 × 4 · Main display",
         "マス目：6×4 の 3 列 × 2 行・主画面"},
        {Slot{{{6, 4}, {5, 1}, {3, 0}}}, "Grid: 3 × 2 of 6 × 4 · Current display",
         "マス目：6×4 の 3 列 × 2 行・今の画面"},
        {Slot{{{1, 1}, {-1, 0}, {INT64_MAX, 0}}, "DP-1"}, "Grid: 9223372036854775807 × 1 of 1 × 1 · DP-1",
         "マス目：1×1 の 9223372036854775807 列 × 1 行・DP-1"},
    };
    for (const auto& [action, english, japanese] : cases) {
        const ScopedLanguage inEnglish(AppLanguage::english);
        EXPECT_EQ(action.summary(), english);
        const ScopedLanguage inJapanese(AppLanguage::japanese);
        EXPECT_EQ(action.summary(), japanese);
    }
}

} // namespace
} // namespace kestrun
