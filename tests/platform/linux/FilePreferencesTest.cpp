/*
 * Runs FilePreferences against real files in a temporary folder. A second object opened on the
 * same path shows what truly reached the disk, as opposed to what the first one holds in memory.
 * The later tests start from a file that is damaged or not the user's own, and check that the
 * first save moves it aside under the suffix .unreadable.
 */
#include "platform/linux/FilePreferences.h"

#include "support/LogCapture.h"
#include "support/OtherAccount.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace kestrun {

TEST(FilePreferences, ChangesOutliveTheProgramAndNothingElseIsWritten) {
    const TempDir dir;
    const ScopedVariable configHome("XDG_CONFIG_HOME", dir.path().c_str());
    FilePreferences preferences;
    // Removing a key that is not there must not even create the Kestrun folder.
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

TEST(FilePreferences, ItsFoldersAreTheUsersAloneWhateverTheUmask) {
    const TempDir dir;
    // The umask belongs to the whole process, so the old one is put back below. With 0 nothing is
    // masked out, and the modes checked here have to come from the code itself.
    const auto umask = ::umask(0);
    FilePreferences(dir / "config/Kestrun/preferences.json").set("flag", true);
    ::umask(umask);
    namespace fs = std::filesystem;
    for (const auto* folder : {"config", "config/Kestrun"})
        EXPECT_EQ(fs::status(dir / folder).permissions(), fs::perms::owner_all) << folder;
    EXPECT_EQ(fs::status(dir / "config/Kestrun/preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FilePreferences, AValueThatWouldMakeTheFileTooLargeToReadIsNotWritten) {
    const TempDir dir;
    const LogCapture log;
    FilePreferences preferences(dir / "preferences.json");
    preferences.set("flag", true);
    // 4 << 20 is 4194304 characters, so the value alone fills 4 MiB and its key and quotes pass
    // the limit.
    preferences.set("huge", std::string(std::size_t{4} << 20, 'x'));
    EXPECT_EQ(FilePreferences(dir / "preferences.json").get<bool>("flag"), true);
    EXPECT_THAT(
        log.errors(),
        testing::ElementsAre("Settings: failed to save preferences: the preferences file would pass 4 MiB"));
}

TEST(FilePreferences, AnUnreadableFileIsToldOfAndKeptBeforeTheFirstSave) {
    const TempDir dir;
    const ScopedLanguage japanese(AppLanguage::japanese);
    // The outer brace is left open: the text has 39 characters, and the error is told at the 40th,
    // where the next one was expected.
    dir.write("preferences.json", R"({"minimumSizes": {"editor": [640, 480]})");
    FilePreferences preferences(dir / "preferences.json");
    EXPECT_FALSE(FilePreferences(dir / "other.json").unreadable());
    ASSERT_TRUE(preferences.unreadable());
    EXPECT_EQ(
        preferences.unreadable()->notice(),
        "preferences.json を読み取れませんでした：JSON の途中で終わっています（1 行目の 40 文字目）。\n"
        "このファイルなしで起動します。\n次に環境設定を保存するときに、ファイルを preferences.json.unreadable "
        "として残します。");

    preferences.set("flag", true);
    EXPECT_EQ(dir.read("preferences.json.unreadable"), R"({"minimumSizes": {"editor": [640, 480]})");
    EXPECT_EQ(preferences.unreadable()->kept, UnreadableFile::Kept::already);
}

TEST(FilePreferences, ALinkOfAnotherAccountIsSetAsideAndNotWrittenThrough) {
    if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to give the link away";
    const TempDir dir;
    dir.write("notes", R"({"minimumSizes": {}})");
    std::filesystem::create_symlink("notes", dir / "preferences.json");
    // lchown changes the owner of the link itself; chown would follow it to the notes.
    ASSERT_EQ(::lchown((dir / "preferences.json").c_str(), OtherAccount::id, OtherAccount::id), 0);

    FilePreferences preferences(dir / "preferences.json");
    // The notes do have this key, so an absent value shows that the link was not followed.
    EXPECT_FALSE(preferences.value("minimumSizes"));
    preferences.set("flag", true);
    EXPECT_EQ(dir.read("notes"), R"({"minimumSizes": {}})");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "preferences.json.unreadable"));
    EXPECT_EQ(FilePreferences(dir / "preferences.json").get<bool>("flag"), true);
}

} // namespace kestrun
