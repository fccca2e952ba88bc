/*
 * Tests the lock that lets one instance at a time use a data folder, and the checks made on that
 * folder and the way to it. InstanceLock::acquire() gives a held lock, Taken when another holds
 * it, or Refused with a reason. The first tests need no rights; the fixture's tests act as other
 * accounts, need root and are skipped without it. They prepare owners, modes, access lists and
 * links, then check the outcome, that a refusal leaves nothing behind, and how the modes of
 * existing files change.
 */
#include "control/InstanceLock.h"

#include "support/LogCapture.h"
#include "support/OtherAccount.h"
#include "support/TempDir.h"

#include "core/text/Concat.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <functional>

namespace kestrun {
namespace {

namespace fs = std::filesystem;

bool locks(const fs::path& folder) {
    // The lock is a temporary, so it is released again before the function returns. A test that
    // needs it held must keep the result of acquire() itself.
    return std::holds_alternative<InstanceLock>(InstanceLock::acquire(folder));
}

bool isTaken(const fs::path& folder) {
    return std::holds_alternative<InstanceLock::Taken>(InstanceLock::acquire(folder));
}

fs::perms permissionsOf(const fs::path& path) {
    // Looks at the path itself and doesn't follow a link, so a link in place of a folder or file
    // would show.
    return fs::symlink_status(path).permissions();
}

TEST(InstanceLock, AdmitsOneHolderForEachFolderAtATime) {
    const TempDir home;
    auto first = InstanceLock::acquire(home / "share/Kestrun");
    EXPECT_TRUE(std::holds_alternative<InstanceLock>(first));
    EXPECT_TRUE(isTaken(home / "share/Kestrun"));
    EXPECT_TRUE(isTaken(home / "share/Kestrun")) << "a refused start released the lock";
    EXPECT_TRUE(locks(home / "other/Kestrun"));

    // Replacing the held lock in the variant destroys it, which is what lets the next attempt
    // succeed.
    first = InstanceLock::Taken{};
    EXPECT_TRUE(locks(home / "share/Kestrun"));
    EXPECT_EQ(permissionsOf(home / "share/Kestrun"), fs::perms::owner_all);
    EXPECT_EQ(permissionsOf(home / "share/Kestrun" / InstanceLock::fileName),
              fs::perms::owner_read | fs::perms::owner_write);
}

std::string refusal(const fs::path& folder) {
    const auto result = InstanceLock::acquire(folder);
    const auto* refused = std::get_if<InstanceLock::Refused>(&result);
    // The fixed text makes a comparison with an expected reason fail readably when the folder was
    // locked or taken instead.
    return refused ? refused->reason : "not refused";
}

TEST(InstanceLock, AFolderThatCannotBeMadeIsRefused) {
    const TempDir home;
    home.write("share", "a file in the way");
    EXPECT_EQ(refusal(home / "share/Kestrun"),
              "cannot make the data folder " + (home / "share/Kestrun").native() + ": Not a directory");
}

TEST(InstanceLock, MakesWhatIsMissingAtTheEndOfTheUsersOwnLinks) {
    const TempDir home;
    // The link points to a folder that doesn't exist yet. Both "real" and "share" have to be made
    // at its end, open to the owner alone, instead of the link being replaced or refused.
    fs::create_symlink("real/share", home / "share");
    EXPECT_TRUE(locks(home / "share/Kestrun"));
    EXPECT_EQ(permissionsOf(home / "real/share/Kestrun"), fs::perms::owner_all);
    EXPECT_EQ(permissionsOf(home / "real"), fs::perms::owner_all);
}

TEST(InstanceLock, FoldersOfAFileSystemWithoutAccessListsAreJudgedByTheirModes) {
    // /proc keeps none, as some network and user-space file systems don't: the walk gets as far as the
    // making.
    EXPECT_THAT(refusal("/proc/self/Kestrun"),
                testing::StartsWith("cannot make the data folder /proc/self/Kestrun: "));
}

TEST(InstanceLock, WhatStandsInPlaceOfTheLockFileIsSetAside) {
    const TempDir home;
    // Puts a folder with something in it where the lock file belongs. It must be moved aside with
    // its contents, and the new file must then really lock.
    home.write(concat("Kestrun/", InstanceLock::fileName, "/inside"), "kept");
    const auto first = InstanceLock::acquire(home / "Kestrun");
    EXPECT_TRUE(std::holds_alternative<InstanceLock>(first));
    EXPECT_TRUE(isTaken(home / "Kestrun"));
    EXPECT_EQ(home.read(concat("Kestrun/", InstanceLock::fileName, ".unreadable/inside")), "kept");
}

struct InstanceLockAgainstOthers : testing::Test {
    void SetUp() override {
        if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to act as another account";
        // As the user would have made it with mkdir.
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        // Temporary folders are closed to others, and without the right to pass through this one
        // the other account could reach nothing below it.
        fs::permissions(home.path(), fs::perms::others_exec, fs::perm_options::add);
    }

    TempDir home;
    fs::path folder = home / "Kestrun";
    // Each of these paths is built from the member above it, so their order matters.
    fs::path lockFile = folder / InstanceLock::fileName;
};

TEST_F(InstanceLockAgainstOthers, NobodyElseCanTakeItFirst) {
    const auto folderName = folder.native(), fileName = lockFile.native();
    // A lock can be taken on a descriptor opened only for reading, and the other account may read
    // the folder. So the lock must not depend on the folder itself. The file can't be made by
    // them, because the folder gives others no write access.
    const OtherAccount other([&] {
        // Everything that the account can open, it locks and keeps open.
        for (const int descriptor :
             {::open(folderName.c_str(), O_RDONLY), ::open(fileName.c_str(), O_RDONLY | O_CREAT, 0644)})
            if (descriptor >= 0) ::flock(descriptor, LOCK_EX | LOCK_NB);
    });
    EXPECT_TRUE(locks(folder));
}

TEST_F(InstanceLockAgainstOthers, RefusesAFolderOfAnotherAccount) {
    // Root could still write here, so it is the owner that must decide and not whether making the
    // file works.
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
    // The other account makes the lock file first and holds a lock on it. Taking over that file
    // would mean being told that it is taken, so it has to be replaced by a new one.
    const OtherAccount other([&] {
        const int descriptor = ::open(fileName.c_str(), O_RDWR | O_CREAT, 0666);
        ::fchmod(descriptor, 0666);
        ::flock(descriptor, LOCK_EX | LOCK_NB);
    });
    // Makes sure that the other account really got its file in. The mode is set by a separate call
    // there because the umask may narrow the one given on opening.
    ASSERT_EQ(fs::status(lockFile).permissions(), fs::perms(0666));

    const auto lock = InstanceLock::acquire(folder);
    EXPECT_TRUE(std::holds_alternative<InstanceLock>(lock));
    // Only the write access of others is taken away, 0777 to 0755; reading stays as it was.
    EXPECT_EQ(permissionsOf(folder), fs::perms(0755));
    struct stat file {};
    ASSERT_EQ(::stat(lockFile.c_str(), &file), 0);
    EXPECT_EQ(file.st_uid, ::geteuid());
    EXPECT_EQ(file.st_mode & 07777, 0600u);
    EXPECT_TRUE(isTaken(folder));
}

void setAccessList(const fs::path& path, const std::string& text) {
    const acl_t list = ::acl_from_text(text.c_str());
    // An ASSERT returns from this helper only, and works only in a function that returns nothing.
    // The test that called it goes on.
    ASSERT_NE(list, nullptr) << text;
    EXPECT_EQ(::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, list), 0) << text;
    ::acl_free(list);
}

/// An access list that names the other account, or its group, with what follows.
std::string naming(const char* rest) {
    // The entries for owner, group and others are required in every list. One that names an
    // account or a group needs a mask as well, so it has to be part of what follows.
    return concat("u::rwx,g::rwx,o::r-x,", rest);
}

/// Root sees through permissions, so a case that needs an ordinary user runs as a second account.
bool holdsAs(uid_t user, const std::function<bool()>& condition) {
    // The change of account happens in a child, because a process that has given up root can't
    // take it back.
    const pid_t child = ::fork();
    if (child == 0) {
        // The groups have to go before the user, since after setuid() there is no right left to
        // change them. _exit() skips the clean-up of objects copied from the parent, which would
        // delete its temporary folder. Code 2 marks a failed change of account.
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(2);
        ::_exit(condition() ? 0 : 1);
    }
    int status = -1;
    // Anything but a normal exit with 0 counts as false, including a child that couldn't change
    // its account. A test that expects false should therefore also expect something true of the
    // same account.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

bool refusesAs(uid_t user, const fs::path& folder) {
    return holdsAs(
        user, [&] { return std::holds_alternative<InstanceLock::Refused>(InstanceLock::acquire(folder)); });
}

TEST_F(InstanceLockAgainstOthers, RefusesAFolderOfAnotherAccountThatTheUserCannotRead) {
    // Such as one in /tmp.
    const auto shared = home / "shared", theirs = shared / "Kestrun";
    fs::create_directories(theirs);
    fs::permissions(shared, fs::perms(01777));
    ASSERT_EQ(::chown(theirs.c_str(), OtherAccount::id, OtherAccount::id), 0);
    // Others may write and pass through but not read, so the folder can't be opened for a look at
    // it. The user here is a third account, neither root nor the owner, and must be refused all
    // the same.
    fs::permissions(theirs, fs::perms(0733));
    EXPECT_TRUE(refusesAs(OtherAccount::id + 1, theirs));
    EXPECT_FALSE(fs::exists(theirs / InstanceLock::fileName));
}

TEST_F(InstanceLockAgainstOthers, RefusesAFolderThatAnotherAccountCouldPutSomethingElseInPlaceOf) {
    const auto noGroup = static_cast<gid_t>(OtherAccount::id);
    // The group must be unknown to the system: nobody can then tell who is in it, so it has to be
    // taken as one that may hold others.
    ASSERT_EQ(::getgrgid(noGroup), nullptr);
    fs::create_directory(home / "real");
    const auto giveAway = [](const fs::path& path) {
        // Changes the owner of a link itself, where chown() would change what it points to.
        ASSERT_EQ(::lchown(path.c_str(), OtherAccount::id, 0), 0);
    };
    // What is done to the folder above the data folder, and what that gives: nothing, or the reason.
    const std::tuple<const char*, std::function<void(const fs::path&)>, std::string> cases[] = {
        {"open to all", [](const fs::path& above) { fs::permissions(above, fs::perms(0777)); },
         "other accounts can write to {above}, on the way to the data folder {folder}"},
        {"open to all but sticky", [](const fs::path& above) { fs::permissions(above, fs::perms(01777)); },
         ""},
        {"open to a group that may hold others",
         [=](const fs::path& above) {
             // The mode is 0775 both here and in the case of the user's own group. Only the group
             // differs, so it alone turns the result.
             ASSERT_EQ(::chown(above.c_str(), 0, noGroup), 0);
             fs::permissions(above, fs::perms(0775));
         },
         "other accounts can write to {above}, on the way to the data folder {folder}"},
        {"open to a group of the user alone",
         [](const fs::path& above) {
             ASSERT_EQ(::chown(above.c_str(), 0, 0), 0);
             fs::permissions(above, fs::perms(0775));
         },
         ""},
        {"open to another account through an access list",
         [](const fs::path& above) { setAccessList(above, naming("u:54321:rwx,m::rwx")); },
         "other accounts can write to {above}, on the way to the data folder {folder}"},
        {"open to another group through an access list",
         [](const fs::path& above) { setAccessList(above, naming("g:54321:-wx,m::rwx")); },
         "other accounts can write to {above}, on the way to the data folder {folder}"},
        // As a display manager leaves a home, to read the user's picture.
        {"open to a group of the user alone, and searchable by another account",
         [](const fs::path& above) { setAccessList(above, naming("u:54321:--x,m::rwx")); }, ""},
        {"open to a group of the user alone, and readable by another account",
         [](const fs::path& above) { setAccessList(above, naming("u:54321:r-x,m::rwx")); }, ""},
        {"open to another account through an access list whose mask takes it back",
         [](const fs::path& above) { setAccessList(above, naming("u:54321:rwx,g:54321:rwx,m::r-x")); }, ""},
        {"of another account", giveAway,
         "other accounts can write to {above}, on the way to the data folder {folder}"},
        {"holding a link of another account",
         [&](const fs::path& above) {
             // The sticky mode passes by itself, as an earlier case shows, so the link's owner is
             // left as the only reason to refuse.
             fs::permissions(above, fs::perms(01777));
             fs::create_symlink(home / "real", above / "Kestrun");
             giveAway(above / "Kestrun");
         },
         "{folder}, on the way to the data folder {folder}, is a link of another account"},
        {"holding a link of the user's",
         [](const fs::path& above) { fs::create_symlink("../real", above / "Kestrun"); }, ""},
    };
    for (const auto& [what, make, reason] : cases) {
        // Each case has a folder of its own, named after it, so no case sees what another left
        // behind.
        const auto above = home / what, dataFolder = above / "Kestrun";
        fs::create_directory(above);
        make(above);
        auto expected = reason;
        // The paths are known only now, so the placeholders are filled in here. A name may occur
        // more than once, as {folder} does in the link's message, and is replaced until none is
        // left.
        for (const auto& [name, path] : {std::pair{"{above}", above}, {"{folder}", dataFolder}})
            for (auto at = expected.find(name); at != std::string::npos; at = expected.find(name))
                expected.replace(at, std::string_view(name).size(), path.native());
        if (expected.empty())
            EXPECT_TRUE(locks(dataFolder)) << what;
        else
            EXPECT_EQ(refusal(dataFolder), expected) << what;
    }
}

TEST_F(InstanceLockAgainstOthers, MakesNoFolderBeforeTheWayToItIsFoundSafe) {
    fs::create_directories(home / "Documents");
    const auto shared = home / "shared", open = home / "open";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    // The link leads to an existing folder of the user's, so making "Kestrun" through it would
    // work if the way were not checked first.
    fs::create_symlink(home / "Documents", shared / "vdata");
    ASSERT_EQ(::lchown((shared / "vdata").c_str(), OtherAccount::id, OtherAccount::id), 0);
    fs::create_directory(open);
    fs::permissions(open, fs::perms(0777));

    EXPECT_EQ(refusal(shared / "vdata/Kestrun"),
              concat((shared / "vdata").native(), ", on the way to the data folder ",
                     (shared / "vdata/Kestrun").native(), ", is a link of another account"));
    // Neither "share" nor "Kestrun" exists here. The refusal must come before the first of them is
    // made, which the empty lists below confirm.
    EXPECT_EQ(refusal(open / "share/Kestrun"),
              concat("other accounts can write to ", open.native(), ", on the way to the data folder ",
                     (open / "share/Kestrun").native()));
    EXPECT_TRUE(home.list("Documents").empty());
    EXPECT_TRUE(home.list("open").empty());
}

fs::perms accessOf(const fs::path& path) {
    // Follows links, unlike permissionsOf(), because for a linked file it is the mode of the
    // target that counts.
    return fs::status(path).permissions();
}

TEST_F(InstanceLockAgainstOthers, TakesWriteAccessOffTheUsersFilesFromOthersAndLeavesTheRest) {
    const LogCapture log;
    const auto otherGroup = static_cast<gid_t>(OtherAccount::id);
    const auto make = [&](const char* name, fs::perms permissions) {
        home.write(name, "[]");
        fs::permissions(home / name, permissions);
    };
    // A copy from a stick, reached through the user's own link.
    make("dotfiles/settings.json", fs::perms(0666));
    // Others may pass through, so it is the file's own mode that decides whether they can write to
    // it.
    fs::permissions(home / "dotfiles", fs::perms(0755));
    fs::create_symlink(home / "dotfiles/settings.json", folder / "settings.json");
    make("Kestrun/workspaces.json", fs::perms(0664));
    // The group is no longer the user's own, so its write access has to go: 0664 becomes 0644. The
    // settings file above keeps its group and ends at 0664.
    ASSERT_EQ(::chown((folder / "workspaces.json").c_str(), ::geteuid(), otherGroup), 0);
    make("Kestrun/rules.json", fs::perms(0644));
    // The write access for the named account hides in the list. In the mode, the group's bits then
    // show the mask, so narrowing that takes the right from the account as well.
    setAccessList(folder / "rules.json", "u::rw-,u:54321:rw-,g::r--,m::rw-,o::r--");
    // What belongs to another account is set aside when it is loaded, and not changed through.
    make("notes", fs::perms(0666));
    fs::create_symlink(home / "notes", folder / "groups.json");
    ASSERT_EQ(::lchown((folder / "groups.json").c_str(), OtherAccount::id, OtherAccount::id), 0);
    make("Kestrun/other.json", fs::perms(0666));

    // The names decide which files are looked at. "other.json" is as open as the others but not
    // listed, so it must stay as it is.
    const std::vector<std::string> names{"settings.json", "workspaces.json", "rules.json", "groups.json"};
    const auto lock = InstanceLock::acquire(folder, names);
    ASSERT_TRUE(std::holds_alternative<InstanceLock>(lock));

    for (const auto* name : {"settings.json", "workspaces.json", "rules.json"}) {
        const auto path = folder / name;
        // The other account really tries to open the file, as access lists may grant what the mode
        // bits alone don't show. Writing must fail, and reading must still work, which also proves
        // that the change of account succeeded.
        EXPECT_FALSE(holdsAs(OtherAccount::id, [&] {
            return static_cast<bool>(FileDescriptor(::open(path.c_str(), O_WRONLY)));
        })) << name;
        EXPECT_TRUE(holdsAs(OtherAccount::id, [&] {
            return static_cast<bool>(FileDescriptor(::open(path.c_str(), O_RDONLY)));
        })) << name;
    }
    EXPECT_EQ(accessOf(home / "dotfiles/settings.json"), fs::perms(0664)) << "the user's own group may write";
    EXPECT_EQ(accessOf(folder / "workspaces.json"), fs::perms(0644));
    EXPECT_EQ(accessOf(folder / "rules.json"), fs::perms(0644));
    // The link in the data folder belongs to the other account, so the mode of the file behind it
    // must not be touched.
    EXPECT_EQ(accessOf(home / "notes"), fs::perms(0666));
    EXPECT_EQ(accessOf(folder / "other.json"), fs::perms(0666)) << "not one of the files named";
    // One line for each file that was changed, in the order of the names given. The link of the
    // other account leaves none.
    EXPECT_THAT(log.lines(),
                testing::ElementsAre("Settings: took write access to settings.json from other accounts",
                                     "Settings: took write access to workspaces.json from other accounts",
                                     "Settings: took write access to rules.json from other accounts"));
}

} // namespace
} // namespace kestrun
