/*
 * Checks that writing a key changes its own line and leaves the rest of the text byte for byte, a
 * missing final newline included.
 */
#include "platform/linux/services/tiling/IniText.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(IniText, ChangesOneKeyAndNothingElse) {
    // A group that occurs twice is read and changed in its last occurrence, while [Windows][a]
    // counts as another group and #Tile as no key.
    const std::pair<const char*, const char*> cases[] = {
        {"", "[Windows]\nTile=false\n"},
        {"[Other]\nTile=true", "[Other]\nTile=true\n[Windows]\nTile=false\n"},
        {"[Windows]", "[Windows]\nTile=false"},
        {"[Windows]\nTile=\n", "[Windows]\nTile=false\n"},
        {"[Windows]\n#Tile=true\nTiles=1\n", "[Windows]\nTile=false\n#Tile=true\nTiles=1\n"},
        {"[Windows]\nTile = true\n\n[Windows][a]\nTile=true\n",
         "[Windows]\nTile = false\n\n[Windows][a]\nTile=true\n"},
        {"[Windows]\nTile=true\n[Windows]\nTile=true\n", "[Windows]\nTile=true\n[Windows]\nTile=false\n"},
    };
    for (const auto& [before, after] : cases) {
        // Guards against a case that would pass without any change.
        EXPECT_NE(IniText::value(before, "Windows", "Tile"), "false") << before;
        EXPECT_EQ(IniText::withValue(before, "Windows", "Tile", "false"), after);
        EXPECT_EQ(IniText::value(after, "Windows", "Tile"), "false") << after;
    }
}

} // namespace
} // namespace kestrun
