/*
 * Checks how the words of a command line are read into one meaning, and what the program then says
 * about itself. A table feeds each list of words to read() and compares the result with the
 * expected Links, Help, Version or UsageError. The second test pins the wording of the usage,
 * complaint and version texts in English and spot-checks two of them in Japanese. Those texts are
 * translated, so a ScopedLanguage is put in place before they are compared.
 */
#include "app/ProgramArguments.h"
#include "support/ScopedLanguage.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using namespace ProgramArguments;
using testing::HasSubstr;

TEST(ProgramArguments, OptionsAreDecidedBeforeLinksAndUnknownOnesAreRefused) {
    // A word that can't be accepted beats everything, even a --help before it, and the first such
    // word is the one reported: "mailto:a@b" ahead of "-x" gives a foreignLink error. Without one,
    // the first of the help and version options decides, and links beside it are dropped.
    const std::pair<std::vector<std::string>, Meaning> cases[] = {
        {{}, Links{}},
        {{"kestrun://tile?all", "kestrun://undo"}, Links{{"kestrun://tile?all", "kestrun://undo"}}},
        {{"--help"}, Help{}},
        {{"-h"}, Help{}},
        {{"--version"}, Version{}},
        {{"kestrun://undo", "--version"}, Version{}},
        {{"--help", "--version"}, Help{}},
        {{"--version", "-h"}, Version{}},
        {{"-v"}, UsageError{"-v"}},
        {{"--help", "-style"}, UsageError{"-style"}},
        {{"-platform", "offscreen", "kestrun://undo"}, UsageError{"-platform"}},
        {{"--"}, UsageError{"--"}},
        {{"-"}, UsageError{"-"}},
        // A link of another scheme is refused as an unknown option is. The scheme's case doesn't matter, and
        // a kestrun:// link that asks for nothing it knows is still the running instance's to answer.
        {{"KESTRUN://undo", "Kestrun:tile", "kestrun://nonsense"},
         Links{{"KESTRUN://undo", "Kestrun:tile", "kestrun://nonsense"}}},
        {{"http://example.com"}, UsageError{"http://example.com", UsageError::foreignLink}},
        {{"kestrun://undo", "kestrun"}, UsageError{"kestrun", UsageError::foreignLink}},
        {{"kestrun.example/tile"}, UsageError{"kestrun.example/tile", UsageError::foreignLink}},
        {{""}, UsageError{"", UsageError::foreignLink}},
        {{"--help", "file:///tmp/x"}, UsageError{"file:///tmp/x", UsageError::foreignLink}},
        {{"mailto:a@b", "-x"}, UsageError{"mailto:a@b", UsageError::foreignLink}},
    };
    for (const auto& [words, meaning] : cases)
        EXPECT_EQ(read(words), meaning) << testing::PrintToString(words);
}

TEST(ProgramArguments, TheUsageTellsWhatItIsWhatItTakesAndWhereTheToolIsExplained) {
    const ScopedLanguage english(AppLanguage::english);
    EXPECT_THAT(usage(), HasSubstr("Usage: kestrun"));
    EXPECT_THAT(usage(), HasSubstr("kestrun://"));
    EXPECT_THAT(usage(), HasSubstr("--version"));
    EXPECT_THAT(usage(), HasSubstr("kstr help"));
    EXPECT_EQ(complaint({"-x"}), "unknown option -x (kestrun --help shows the usage)");
    EXPECT_EQ(complaint({"http://example.com", UsageError::foreignLink}),
              "not a kestrun:// link: http://example.com (kestrun --help shows the usage)");
    // This link is 20 + 100 = 120 characters long, so it shows that a long word is cut and closed
    // with an ellipsis while the hint after it stays whole.
    EXPECT_EQ(complaint({"https://example.com/" + std::string(100, 'a'), UsageError::foreignLink}),
              "not a kestrun:// link: https://example.com/aaaaaaaaaaaaaaaaaaaaaaaaaaaa… (kestrun --help "
              "shows the usage)");
    EXPECT_THAT(versionLine(), testing::MatchesRegex("kestrun [0-9]+\\.[0-9]+\\.[0-9]+.*"));

    // Command names are not translated, so "kstr help" has to be found in this language too.
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_THAT(usage(), HasSubstr("kstr help"));
    EXPECT_THAT(complaint({"-x"}), HasSubstr("不明なオプションです：-x"));
    EXPECT_THAT(complaint({"http://example.com", UsageError::foreignLink}),
                HasSubstr("kestrun:// のリンクではありません：http://example.com"));
}

} // namespace
} // namespace kestrun
