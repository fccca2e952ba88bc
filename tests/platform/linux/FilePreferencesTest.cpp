#include "platform/linux/FilePreferences.h"

#include "support/ScopedVariable.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace kestrun {

TEST(FilePreferences, ChangesOutliveTheProgramAndNothingElseIsWritten) {
    const TempDir dir;
    const ScopedVariable configHome("XDG_CONFIG_HOME", dir.path().c_str());
    FilePreferences preferences;
    preferences.remove("absent");
    EXPECT_THAT(dir.list(), testing::IsEmpty());

    const NumberLists sizes{{"editor", {640, 480}}};
    preferences.set("minimumSizes", sizes);
    preferences.set("flag", true);
    preferences.remove("flag");

    const FilePreferences reloaded(dir / "Kestrun/preferences.json");
    EXPECT_EQ(reloaded.get<NumberLists>("minimumSizes"), sizes);
    EXPECT_FALSE(reloaded.value("flag"));
}

} // namespace kestrun
