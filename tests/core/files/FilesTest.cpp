#include "core/files/Files.h"

#include "support/TempDir.h"

#include <acl/libacl.h>
#include <gmock/gmock.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <tuple>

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

/// False where the file system keeps no access lists.
bool setAccessList(const fs::path& path, acl_type_t type, const char* text) {
    const acl_t list = ::acl_from_text(text);
    const bool set = list && ::acl_set_file(path.c_str(), type, list) == 0;
    if (list) ::acl_free(list);
    if (!set && errno != ENOTSUP) ADD_FAILURE() << text << ": " << std::strerror(errno);
    return set;
}

/// As getfacl prints it, on one line; the mode alone reads "u::rw-,g::---,o::---".
std::string accessListOf(const fs::path& path) {
    const acl_t list = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (!list) return std::strerror(errno);
    char* text = ::acl_to_any_text(list, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string result = text ? text : std::strerror(errno);
    ::acl_free(text);
    ::acl_free(list);
    return result;
}

TEST(Files, AWriteGivesNobodyARightThatTheFileItReplacesDidNot) {
    const TempDir dir;
    // As after `setfacl -d -m u:54321:rwx`: everything made in the folder starts with an entry for that
    // account, which only a mask holds back. The folder itself lets it search, no more.
    const auto folder = dir / "data";
    fs::create_directory(folder);
    if (!setAccessList(folder, ACL_TYPE_DEFAULT, "u::rwx,u:54321:rwx,g::r-x,m::rwx,o::---"))
        GTEST_SKIP() << "the file system keeps no access lists";
    ASSERT_TRUE(setAccessList(folder, ACL_TYPE_ACCESS, "u::rwx,u:54321:--x,g::r-x,m::r-x,o::---"));

    const auto file = folder / "workspaces.json";
    ASSERT_FALSE(Files::write(file, "one"));
    EXPECT_EQ(accessListOf(file), "u::rw-,g::---,o::---") << "a new file";
    // The user's own chmod, which would open an entry that came with the file through its mask.
    fs::permissions(file, fs::perms(0644));
    ASSERT_FALSE(Files::write(file, "two"));
    EXPECT_EQ(accessListOf(file), "u::rw-,g::r--,o::r--") << "after chmod 644";

    // What the replaced file allowed (its access list and group), and what the new one allows.
    const auto otherGroup = static_cast<gid_t>(54'321);
    const std::tuple<const char*, const char*, gid_t, const char*> cases[] = {
        {"an entry of the user's own", "u::rw-,u:54321:r--,g::---,m::r--,o::---", 0, "u::rw-,g::---,o::---"},
        {"a mask that lets the group more than its entry", "u::rw-,g::---,g:54321:r--,m::rw-,o::r--", 0,
         "u::rw-,g::---,o::r--"},
        {"another group", "u::rw-,g::r--,o::---", otherGroup, "u::rw-,g::r--,o::---"},
    };
    for (const auto& [what, before, group, after] : cases) {
        const auto path = folder / "file";
        dir.write("data/file", "first");
        // Only root may give a file to a group that it isn't in.
        if (group != 0 && ::chown(path.c_str(), ::geteuid(), group) != 0) continue;
        ASSERT_TRUE(setAccessList(path, ACL_TYPE_ACCESS, before)) << what;
        struct stat old {};
        ASSERT_EQ(::stat(path.c_str(), &old), 0);
        ASSERT_FALSE(Files::write(path, "second"));
        EXPECT_EQ(accessListOf(path), after) << what;
        struct stat written {};
        ASSERT_EQ(::stat(path.c_str(), &written), 0);
        EXPECT_EQ(written.st_gid, old.st_gid) << what;
    }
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
