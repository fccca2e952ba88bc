#include "FuzzTargets.h"

#include "core/files/Files.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrun {
namespace {

// A seed that no longer decodes would leave the fuzzer stuck at the first check.
TEST(FuzzTargets, EverySeedDecodesAndKeepsTheRules) {
    const std::map<std::string, bool (*)(std::string_view)> targets{
        {"request", FuzzTargets::request},
        {"words", FuzzTargets::words},
        {"url", FuzzTargets::url},
        {"settings", FuzzTargets::settings},
        {"groups", FuzzTargets::groups},
        {"rules", FuzzTargets::rules},
        {"workspaces", FuzzTargets::workspaces},
    };
    for (const auto& [name, target] : targets) {
        for (const auto& seed : std::filesystem::directory_iterator(KESTRUN_SEEDS "/" + name)) {
            SCOPED_TRACE(seed.path().native());
            EXPECT_NO_THROW(EXPECT_TRUE(target(Files::read(seed).value())));
        }
    }
}

} // namespace
} // namespace kestrun
