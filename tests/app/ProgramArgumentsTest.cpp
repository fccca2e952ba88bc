#include "app/ProgramArguments.h"
#include "support/ScopedLanguage.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using namespace ProgramArguments;
using testing::HasSubstr;

TEST(ProgramArguments, OptionsAreDecidedBeforeLinksAndUnknownOnesAreRefused) {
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
    EXPECT_THAT(versionLine(), testing::MatchesRegex("kestrun [0-9]+\\.[0-9]+\\.[0-9]+.*"));

    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_THAT(usage(), HasSubstr("kstr help"));
    EXPECT_THAT(complaint({"-x"}), HasSubstr("不明なオプションです：-x"));
}

} // namespace
} // namespace kestrun
