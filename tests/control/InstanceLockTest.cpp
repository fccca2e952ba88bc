#include "control/InstanceLock.h"

#include "support/OtherAccount.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace kestrun {
namespace {

namespace fs = std::filesystem;

bool locks(const fs::path& folder) {
    return std::holds_alternative<InstanceLock>(InstanceLock::acquire(folder));
}

bool isTaken(const fs::path& folder) {
    return std::holds_alternative<InstanceLock::Taken>(InstanceLock::acquire(folder));
}

fs::perms permissionsOf(const fs::path& path) {
    return fs::symlink_status(path).permissions();
}

TEST(InstanceLock, AdmitsOneHolderForEachFolderAtATime) {
    const TempDir home;
    auto first = InstanceLock::acquire(home / "share/Kestrun");
    EXPECT_TRUE(std::holds_alternative<InstanceLock>(first));
    EXPECT_TRUE(isTaken(home / "share/Kestrun"));
    EXPECT_TRUE(isTaken(home / "share/Kestrun")) << "a refused start released the lock";
    EXPECT_TRUE(locks(home / "other/Kestrun"));

    first = InstanceLock::Taken{};
    EXPECT_TRUE(locks(home / "share/Kestrun"));
    EXPECT_EQ(permissionsOf(home / "share/Kestrun"), fs::perms::owner_all);
    EXPECT_EQ(permissionsOf(home / "share/Kestrun" / InstanceLock::fileName),
              fs::perms::owner_read | fs::perms::owner_write);
}

std::string refusal(const fs::path& folder) {
    const auto result = InstanceLock::acquire(folder);
    const auto* refused = std::get_if<InstanceLock::Refused>(&result);
    return refused ? refused->reason : "not refused";
}

TEST(InstanceLock, AFolderThatCannotBeMadeIsRefused) {
    const TempDir home;
    home.write("share", "a file in the way");
    EXPECT_EQ(refusal(home / "share/Kestrun"),
              "cannot make the data folder " + (home / "share/Kestrun").native() + ": Not a directory");
}

struct InstanceLockAgainstOthers : testing::Test {
    void SetUp() override {
        if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to act as another account";
        // As the user would have made it with mkdir.
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(home.path(), fs::perms::others_exec, fs::perm_options::add);
    }

    TempDir home;
    fs::path folder = home / "Kestrun";
    fs::path lockFile = folder / InstanceLock::fileName;
};

TEST_F(InstanceLockAgainstOthers, NobodyElseCanTakeItFirst) {
    const auto folderName = folder.native(), fileName = lockFile.native();
    const OtherAccount other([&] {
        // Everything that the account can open, it locks and keeps open.
        for (const int descriptor :
             {::open(folderName.c_str(), O_RDONLY), ::open(fileName.c_str(), O_RDONLY | O_CREAT, 0644)})
            if (descriptor >= 0) ::flock(descriptor, LOCK_EX | LOCK_NB);
    });
    EXPECT_TRUE(locks(folder));
}

TEST_F(InstanceLockAgainstOthers, RefusesAFolderOfAnotherAccount) {
    ASSERT_EQ(::chown(folder.c_str(), OtherAccount::id, OtherAccount::id), 0);
    const auto result = InstanceLock::acquire(folder);
    ASSERT_TRUE(std::holds_alternative<InstanceLock::Refused>(result));
    EXPECT_EQ(std::get<InstanceLock::Refused>(result).reason,
              "the data folder " + folder.native() + " belongs to another account");
    EXPECT_FALSE(fs::exists(lockFile));
}

TEST_F(InstanceLockAgainstOthers, ClosesAFolderThatOthersCouldWriteToAndReplacesWhatTheyLeftInIt) {
    fs::permissions(folder, fs::perms::all);
    const auto fileName = lockFile.native();
    const OtherAccount other([&] {
        const int descriptor = ::open(fileName.c_str(), O_RDWR | O_CREAT, 0666);
        ::fchmod(descriptor, 0666);
        ::flock(descriptor, LOCK_EX | LOCK_NB);
    });
    ASSERT_EQ(fs::status(lockFile).permissions(), fs::perms(0666));

    const auto lock = InstanceLock::acquire(folder);
    EXPECT_TRUE(std::holds_alternative<InstanceLock>(lock));
    EXPECT_EQ(permissionsOf(folder), fs::perms(0755));
    struct stat file {};
    ASSERT_EQ(::stat(lockFile.c_str(), &file), 0);
    EXPECT_EQ(file.st_uid, ::geteuid());
    EXPECT_EQ(file.st_mode & 07777, 0600u);
    EXPECT_TRUE(isTaken(folder));
}

} // namespace
} // namespace kestrun
