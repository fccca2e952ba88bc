#include "core/files/Files.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace kestrun {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, WritingCreatesFoldersAndReplacesTheFileInOneStep) {
    const TempDir dir;
    const std::string large(100'000, '\0');
    ASSERT_FALSE(Files::write(dir / "a/b/file", large));
    fs::create_hard_link(dir / "a/b/file", dir / "old");
    ASSERT_FALSE(Files::write(dir / "a/b/file", "new"));

    EXPECT_EQ(Files::read(dir / "a/b/file"), "new");
    EXPECT_EQ(Files::read(dir / "old"), large);
    EXPECT_THAT(dir.list("a/b"), ElementsAre("file"));
}

TEST(Files, WritingKeepsLinksAndPermissions) {
    const TempDir dir;
    fs::create_symlink("dotfiles/real", dir / "link");
    ASSERT_FALSE(Files::write(dir / "link", "first"));
    EXPECT_EQ(fs::status(dir / "link").permissions(), fs::perms{0600});

    fs::permissions(dir / "link", fs::perms{0644});
    ASSERT_FALSE(Files::write(dir / "link", "second"));
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(dir.read("dotfiles/real"), "second");
    EXPECT_EQ(fs::status(dir / "link").permissions(), fs::perms{0644});
}

TEST(Files, AWriteNeverGivesOthersTheRightToWrite) {
    const TempDir dir;
    // What the file allowed, and what is left once it has been written.
    for (const auto& [before, after] : {std::pair{0606, 0604}, {0602, 0600}, {0640, 0640}}) {
        dir.write("file", "first");
        fs::permissions(dir / "file", fs::perms(before));
        ASSERT_FALSE(Files::write(dir / "file", "second"));
        EXPECT_EQ(fs::status(dir / "file").permissions(), fs::perms(after)) << std::oct << before;
    }
    if (::geteuid() != 0) return;
    // New files take the folder's group, here one that nobody can tell to be the user's alone.
    fs::create_directory(dir / "shared");
    ASSERT_EQ(::chown((dir / "shared").c_str(), 0, 54'321), 0);
    fs::permissions(dir / "shared", fs::perms(02775));
    dir.write("shared/file", "first");
    fs::permissions(dir / "shared/file", fs::perms(0666));
    ASSERT_FALSE(Files::write(dir / "shared/file", "second"));
    EXPECT_EQ(fs::status(dir / "shared/file").permissions(), fs::perms(0644));
}

TEST(Files, NothingIsWrittenThatReadingWouldRefuse) {
    const TempDir dir;
    for (const auto& [size, fits] : {std::pair{Files::largestFile, true}, {Files::largestFile + 1, false}}) {
        dir.write("file", "before");
        const std::string contents(size, 'x');
        EXPECT_EQ(Files::write(dir / "file", contents),
                  fits ? std::error_code() : std::make_error_code(std::errc::file_too_large))
            << size;
        EXPECT_EQ(Files::read(dir / "file"), fits ? contents : "before") << size;
        EXPECT_THAT(dir.list(), ElementsAre("file")) << size;
    }
}

TEST(Files, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    const TempDir dir;
    dir.write("folder/file", "");
    fs::create_symlink("loop", dir / "loop");

    EXPECT_EQ(Files::write(dir / "folder", "x"), std::errc::is_a_directory);
    EXPECT_EQ(Files::write(dir / "folder/file/below", "x"), std::errc::not_a_directory);
    EXPECT_EQ(Files::write(dir / "loop", "x"), std::errc::too_many_symbolic_link_levels);
    EXPECT_THAT(dir.list(), ElementsAre("folder", "loop"));
}

TEST(Files, OnlyRegularFilesAreRead) {
    const TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const auto* name : {"missing", "pipe", "."}) EXPECT_FALSE(Files::read(dir / name)) << name;
}

} // namespace kestrun
