/*
 * Runs the stores for rules, groups and workspaces against real files in a temporary folder. A
 * change goes to the file first and is then announced; if the save fails, the list returns to what
 * it was. Files that can't be read are set aside under another name, in most cases at the next
 * save, so that their content isn't lost. A second store opened on the same path stands for the
 * next start and shows what really reached the disk.
 */
#include "core/files/Files.h"
#include "core/text/Concat.h"
#include "engine/stores/GroupStore.h"
#include "engine/stores/RuleStore.h"
#include "engine/stores/WorkspaceStore.h"
#include "support/LogCapture.h"
#include "support/MemoryPreferences.h"
#include "support/OtherAccount.h"
#include "support/ScopedLanguage.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The random id keeps rules apart that have the same app.
Rule rule(std::string app) {
    return {.id = Uuid::random(), .app = std::move(app)};
}

// Joins the apps in list order, so that a short string such as "bacd" shows both content and
// order.
std::string apps(const RuleStore& store) {
    std::string joined;
    for (const auto& each : store.rules()) joined += each.app;
    return joined;
}

struct ListStoreTest : testing::Test {
    TempDir dir;
    LogCapture log;
    MemoryPreferences preferences;
};

TEST_F(ListStoreTest, EveryChangeIsSavedAndThenAnnounced) {
    const auto file = dir / "data/rules.json";
    RuleStore store(file);
    // Opening a store without a file creates neither the file nor its folder; the first save makes
    // both.
    EXPECT_THAT(dir.list(), IsEmpty());
    std::vector<std::string> seen;
    // The listener reads the file through a second store during the announcement. "a>a" thus
    // proves that the file already had the change; announcing before saving would give ">a".
    const auto listening =
        store.changed.connect([&] { seen.push_back(apps(RuleStore(file)) + ">" + apps(store)); });

    auto first = rule("a");
    EXPECT_TRUE(store.add(first));
    EXPECT_TRUE(store.add(rule("b")));
    first.app = "c";
    EXPECT_TRUE(store.update(first));
    EXPECT_EQ(store.rule(first.id), first);
    EXPECT_TRUE(store.remove(first.id));
    // The rule is gone, so it can't be updated, yet removing it again succeeds. Together these two
    // calls add one announcement, the second "b>b".
    EXPECT_FALSE(store.update(first));
    EXPECT_TRUE(store.remove(first.id));

    EXPECT_THAT(seen, ElementsAre("a>a", "ab>ab", "cb>cb", "b>b", "b>b"));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(ListStoreTest, MovedRecordsLandBeforeTheOneThatWasAtTheTarget) {
    // The target is an index into the list before the move. With {0, 3} and 2, a and d go before
    // c, which gives "badc". A target past the end means the end, and an index that doesn't exist
    // is ignored: {1, 9} and 9 move just b.
    const std::vector<std::tuple<std::set<std::size_t>, std::size_t, const char*>> cases{
        {{0}, 2, "bacd"}, {{0}, 4, "bcda"},    {{3}, 0, "dabc"},
        {{1}, 1, "abcd"}, {{0, 3}, 2, "badc"}, {{1, 9}, 9, "acdb"},
    };
    for (const auto& [from, to, expected] : cases) {
        // Writes the four rules afresh, since the move of the case before has changed the file.
        dir.write("rules.json", Rules::encode({rule("a"), rule("b"), rule("c"), rule("d")}));
        EXPECT_TRUE(RuleStore(dir / "rules.json").move(from, to));
        EXPECT_EQ(apps(RuleStore(dir / "rules.json")), expected);
    }
}

TEST_F(ListStoreTest, AFailedSaveSaysWhyAndIsNotMadeUpForByTheNext) {
    // A plain file takes the folder's name, so the folder can't be made and saving fails.
    dir.write("data", "a file where the folder should be");
    RuleStore rules(dir / "data/rules.json");
    int announced = 0;
    const auto listening = rules.changed.connect([&] { ++announced; });
    EXPECT_EQ(rules.add(rule("a")).failure, "Not a directory");
    EXPECT_EQ(WorkspaceStore(dir / "data/workspaces.json").add({}).failure, "Not a directory");
    // The reason is hidden in the log for rules but shown for workspaces; the caller gets it in
    // both cases.
    EXPECT_THAT(log.errors(), ElementsAre("Rules: failed to save rules: <private>",
                                          "Workspace: failed to save workspaces: Not a directory"));
    EXPECT_THAT(rules.rules(), IsEmpty());
    EXPECT_EQ(announced, 1) << "whoever showed the rule must take it back";

    fs::remove(dir / "data");
    // The failed rule "a" must not slip into the file with the next save, so "b" stands there
    // alone.
    EXPECT_TRUE(rules.add(rule("b")));
    EXPECT_EQ(apps(RuleStore(rules.fileURL())), "b");
}

TEST_F(ListStoreTest, ARefusedChangeLeavesEachListAsItIsOnDisk) {
    dir.write("rules.json", Rules::encode({rule("a"), rule("b")}));
    RuleStore rules(dir / "rules.json");
    GroupStore groups(dir / "groups.json", preferences);
    WorkspaceStore workspaces(dir / "workspaces.json");
    // The stores have loaded by now. A folder in place of each file makes the later saves fail;
    // remove() does nothing where there is no file yet.
    for (const auto* name : {"rules.json", "groups.json", "workspaces.json"}) {
        fs::remove(dir / name);
        dir.write(fs::path(name) / "in the way", "");
    }
    // A copy, so that it can't change along with the store's own list.
    const auto before = rules.rules();
    auto renamed = before[0];
    renamed.app = "c";
    // Elements in braces are evaluated in order, so the six attempts run one after the other, each
    // on a list that the refusal before it must have left unchanged.
    const std::pair<const char*, DataFile::SaveResult> attempts[] = {
        {"add", rules.add(rule("c"))},        {"update", rules.update(renamed)},
        {"remove", rules.remove(renamed.id)}, {"move", rules.move({0}, 2)},
        {"group", groups.add().saved},        {"workspace", workspaces.add({})},
    };
    for (const auto& [what, saved] : attempts) EXPECT_EQ(saved.failure, "Is a directory") << what;
    EXPECT_EQ(rules.rules(), before);
    EXPECT_THAT(groups.groups(), IsEmpty());
    EXPECT_THAT(workspaces.workspaces(), IsEmpty());
}

TEST_F(ListStoreTest, MalformedTextInANameDoesNotStopTheSave) {
    // The byte E9 begins a longer UTF-8 sequence that doesn't follow. It is replaced by U+FFFD on
    // the way to the file, and the rest of the name stays.
    EXPECT_TRUE(WorkspaceStore(dir / "workspaces.json").add({.name = "caf\xE9"}));
    EXPECT_EQ(WorkspaceStore(dir / "workspaces.json").workspaces().at(0).name, "caf\uFFFD");
}

TEST_F(ListStoreTest, AnUnreadableFileIsSetAsideOnceBeforeItIsOverwritten) {
    // With the first name taken, the next one ends in ".2"; the older copy must survive.
    dir.write("rules.json.unreadable", "an earlier mistake");
    dir.write("rules.json", "[{oops");
    RuleStore store(dir / "rules.json");
    EXPECT_THAT(store.rules(), IsEmpty());
    // Loading just remembers the problem: nothing is logged and the file is untouched until a save
    // would overwrite it.
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_EQ(dir.read("rules.json"), "[{oops");
    // The start tells the user where to find it.
    const auto found = store.unreadable().value();
    // Columns count from 1: the bracket is 1, the brace 2, and the "o" at 3 can't begin a key.
    EXPECT_EQ(found.why.en, "it stops being JSON at line 1, column 3");
    EXPECT_EQ(found.kept, UnreadableFile::Kept::atNextSave);
    EXPECT_EQ(found.keptAs, "rules.json.unreadable.2");

    EXPECT_TRUE(store.add(rule("a")));
    // The second save finds a file the store wrote itself, so no ".unreadable.3" may appear.
    EXPECT_TRUE(store.add(rule("b")));
    EXPECT_THAT(dir.list(), ElementsAre("rules.json", "rules.json.unreadable", "rules.json.unreadable.2"));
    EXPECT_EQ(dir.read("rules.json.unreadable"), "an earlier mistake");
    EXPECT_EQ(dir.read("rules.json.unreadable.2"), "[{oops");
    EXPECT_THAT(log.errors(),
                ElementsAre("Rules: kept the unreadable rules.json as rules.json.unreadable.2"));
    EXPECT_EQ(store.unreadable()->kept, UnreadableFile::Kept::already);
    EXPECT_EQ(store.unreadable()->keptAs, "rules.json.unreadable.2");
}

TEST_F(ListStoreTest, AnUnreadableFileThatCannotBeSetAsideIsNotOverwritten) {
    const std::string name = "workspaces.json";
    dir.write(name, "[{oops");
    // Every name for it is taken.
    dir.write(name + ".unreadable", "");
    // With the plain name and the numbers 2 to 100, a hundred names are taken, and the store gives
    // up looking.
    for (int number = 2; number <= 100; ++number) dir.write(concat(name, ".unreadable.", number), "");
    WorkspaceStore store(dir / name);

    EXPECT_EQ(store.unreadable()->kept, UnreadableFile::Kept::inPlace);
    EXPECT_EQ(store.add({}).failure,
              "the unreadable " + name + " could not be set aside, so it is left as it is");
    // Trying again doesn't force the save through, and each refusal is logged.
    EXPECT_FALSE(store.add({}));
    EXPECT_EQ(dir.read(name), "[{oops");
    EXPECT_THAT(log.errors(),
                testing::AllOf(testing::SizeIs(2),
                               testing::Each(StartsWith("Workspace: failed to save workspaces: "))));
}

// Uses lstat, which describes a link itself and not what it leads to. If the entry is missing, the
// test fails and the caller gets a zeroed status.
struct stat statusOf(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) ADD_FAILURE() << path << " is missing";
    return status;
}

TEST_F(ListStoreTest, WhatIsNotTheUsersOwnFileIsSetAsideUnreadAndNeverWrittenThrough) {
    if (!OtherAccount::available()) GTEST_SKIP() << "needs root, to give entries away";
    // lchown gives away the link itself; chown would follow it and change the user's notes.
    const auto giveAway = [](const fs::path& path) {
        ASSERT_EQ(::lchown(path.c_str(), OtherAccount::id, 0), 0);
    };
    // The text of each case serves three times: as the folder's name, in the expected log line and
    // in failure messages.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a link of another account",
         [&](const fs::path& path) {
             // A relative link starts from its own folder, so this one leads to the notes file at
             // the top of the temporary folder.
             fs::create_symlink("../notes", path);
             giveAway(path);
         }},
        {"a file of another account",
         [&](const fs::path& path) {
             dir.write(path.lexically_relative(dir.path()), R"([{"name": "Planted"}])");
             // Anyone may read this file, so its owner is what has to keep "Planted" out of the
             // list.
             fs::permissions(path, fs::perms(0666));
             giveAway(path);
         }},
        {"a folder of another account",
         [&](const fs::path& path) {
             fs::create_directory(path);
             giveAway(path);
         }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    dir.write("notes", "the user's notes");
    for (const auto& [what, plant] : cases) {
        const auto file = dir / what / "workspaces.json";
        fs::create_directory(file.parent_path());
        plant(file);
        const auto planted = statusOf(file);

        // The entry has to be judged before it is opened: opening a pipe for reading blocks until
        // someone writes to it.
        WorkspaceStore store(file);
        EXPECT_THAT(store.workspaces(), IsEmpty()) << what;
        // Unlike broken JSON, a foreign entry is set aside on loading, so the log line is there
        // before the first save.
        EXPECT_THAT(log.errors(), ElementsAre(concat("Workspace: set aside workspaces.json, ", what,
                                                     ", as workspaces.json.unreadable")));
        EXPECT_TRUE(store.add({.name = "Mine"})) << what;

        const auto written = statusOf(file), setAside = statusOf(dir / what / "workspaces.json.unreadable");
        EXPECT_TRUE(S_ISREG(written.st_mode)) << what;
        EXPECT_EQ(written.st_uid, ::geteuid()) << what;
        EXPECT_EQ(written.st_mode & 07777, 0600u) << what;
        // The same inode number shows that the entry was renamed, not copied.
        EXPECT_EQ(setAside.st_ino, planted.st_ino) << what;
        // Writing through the planted link would have overwritten this file.
        EXPECT_EQ(dir.read("notes"), "the user's notes") << what;
        log.clear();
    }
}

TEST_F(ListStoreTest, AFileLargerThanAnyRealOneIsNotReadButSetAsideByRenaming) {
    // The limit itself still loads; one byte more doesn't.
    for (const auto& [size, loads] : {std::pair{Files::largestFile, true}, {Files::largestFile + 1, false}}) {
        const auto file = dir / concat(size) / "workspaces.json";
        std::string text = R"([{"name": "Big"}])";
        // Spaces after the value keep the JSON valid, so the size alone decides.
        text.resize(size, ' ');
        dir.write(file.lexically_relative(dir.path()), text);
        const auto before = statusOf(file);

        WorkspaceStore store(file);
        EXPECT_EQ(store.workspaces().size(), loads ? 1u : 0u) << size;
        EXPECT_TRUE(store.add({})) << size;
        EXPECT_EQ(fs::exists(dir / concat(size) / "workspaces.json.unreadable"), !loads) << size;
        if (!loads) {
            EXPECT_EQ(statusOf(dir / concat(size) / "workspaces.json.unreadable").st_ino, before.st_ino);
        }
    }
}

TEST_F(ListStoreTest, AChangeThatAStartCouldNotReadBackIsRefusedAndTheFileStaysAsItIs) {
    // Nearly full, as after a hundred saves of many windows each.
    std::vector<Workspace> saved{{.id = Uuid::random()}};
    // Fills the name until the encoded list is about 50 bytes short of the limit. One more
    // workspace doesn't fit, as its id alone takes 36 characters.
    saved[0].name.resize(Files::largestFile - 50 - WorkspaceFile::encode(saved).size(), 'w');
    dir.write("workspaces.json", WorkspaceFile::encode(saved));
    // An unreadable file would be set aside before a save. The size has to be checked earlier
    // still, or the file would be moved for a save that is then refused.
    dir.write("rules.json", "[{oops");
    const auto before = dir.read("workspaces.json");
    WorkspaceStore workspaces(dir / "workspaces.json");
    RuleStore rules(dir / "rules.json");
    GroupStore groups(dir / "groups.json", preferences);
    const std::string huge(Files::largestFile, 'x');

    const ScopedLanguage english(AppLanguage::english);
    EXPECT_EQ(workspaces.add({.name = "New 0"}).failure,
              "the workspaces file would pass 4 MiB; remove some workspaces");
    EXPECT_EQ(rules.add(rule(huge)).failure, "the rules file would pass 4 MiB; remove some rules");
    // The empty group fits and is saved, so groups.json exists; its later update with the huge
    // name is refused.
    auto group = groups.add().group;
    group.name = huge;
    EXPECT_EQ(groups.update(group).failure, "the groups file would pass 4 MiB; remove some groups");
    // The failure text follows the language of the moment, while the log below stays English.
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(
        workspaces.add({.name = "New 0"}).failure,
        "ワークスペースのファイルが 4 MiB を超えてしまいます。ワークスペースをいくつか削除してください");

    // A failing EXPECT_EQ would print both values, some 4 MiB each; EXPECT_TRUE doesn't.
    EXPECT_TRUE(workspaces.workspaces() == saved);
    EXPECT_TRUE(dir.read("workspaces.json") == before);
    EXPECT_TRUE(WorkspaceStore(dir / "workspaces.json").workspaces() == saved);
    EXPECT_EQ(dir.read("rules.json"), "[{oops") << "set aside for a save that could not happen";
    EXPECT_THAT(dir.list(), ElementsAre("groups.json", "rules.json", "workspaces.json"));
    EXPECT_THAT(
        log.errors(),
        ElementsAre("Workspace: failed to save workspaces: the workspaces file would pass 4 MiB; "
                    "remove some workspaces",
                    "Rules: failed to save rules: <private>",
                    "Groups: failed to save groups: the groups file would pass 4 MiB; remove some groups",
                    "Workspace: failed to save workspaces: the workspaces file would pass 4 MiB; "
                    "remove some workspaces"));
}

TEST_F(ListStoreTest, TheUsersOwnLinksAreFollowedAndStay) {
    const auto link = dir / "data/workspaces.json", real = dir / "dotfiles/workspaces.json";
    dir.write("dotfiles/workspaces.json", R"([{"name": "Mine"}])");
    fs::create_directory(dir / "data");
    fs::create_symlink("../dotfiles/workspaces.json", link);
    EXPECT_TRUE(WorkspaceStore(link).add({.name = "Also mine"}));
    // Both workspaces are in the real file, so the save went through the link and didn't replace
    // it.
    EXPECT_EQ(WorkspaceStore(real).workspaces().size(), 2u);

    // An unreadable one is set aside where it is, so that the link leads to the new file.
    dir.write("dotfiles/workspaces.json", "[{oops");
    EXPECT_TRUE(WorkspaceStore(link).add({}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(WorkspaceStore(real).workspaces().size(), 1u);
    EXPECT_EQ(dir.read("dotfiles/workspaces.json.unreadable"), "[{oops");
    // The copy lies beside the real file, so the link's folder still holds just the link.
    EXPECT_THAT(dir.list("data"), ElementsAre("workspaces.json"));
    EXPECT_THAT(log.lines(),
                ElementsAre("Workspace: kept the unreadable workspaces.json as workspaces.json.unreadable"));
}

TEST_F(ListStoreTest, NewGroupsAreNumberedInTheCurrentLanguage) {
    GroupStore store(dir / "groups.json", preferences);
    // Unlike the other stores here, this one writes its file on opening.
    EXPECT_EQ(dir.read("groups.json"), "[]\n");

    const ScopedLanguage english(AppLanguage::english);
    EXPECT_EQ(store.add().group.name, "Group 1");
    EXPECT_EQ(store.add().group.name, "Group 2");
    const ScopedLanguage japanese(AppLanguage::japanese);
    const auto [group, saved] = store.add();
    // Two groups exist already, yet the Japanese names start at 1, so the number doesn't come from
    // the length of the list.
    EXPECT_EQ(group.name, "グループ 1");
    EXPECT_TRUE(saved);
    EXPECT_EQ(GroupStore(dir / "groups.json", preferences).group(group.id), group);
}

TEST_F(ListStoreTest, EarlierGroupsLeaveThePreferencesOnlyOnceTheyAreInTheFile) {
    const std::vector<AppGroup> earlier{{Uuid::random(), "Work", {"editor"}}};
    preferences.set("appGroups", AppGroups::encode(earlier));
    // A plain file where a folder is needed makes the first store's save fail.
    dir.write("blocked", "");
    // The groups are usable although they couldn't be saved. They must stay in the preferences, or
    // the load from groups.json below would find none.
    EXPECT_EQ(GroupStore(dir / "blocked/groups.json", preferences).groups(), earlier);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Groups: failed to save groups: ")));

    dir.write("existing.json", "[]");
    // A file that exists wins over the preferences, even with an empty list.
    EXPECT_THAT(GroupStore(dir / "existing.json", preferences).groups(), IsEmpty());

    EXPECT_EQ(GroupStore(dir / "groups.json", preferences).groups(), earlier);
    EXPECT_EQ(AppGroups::decode(dir.read("groups.json")), earlier);
    EXPECT_THAT(preferences.values, IsEmpty());
}

TEST_F(ListStoreTest, UnreadableEarlierGroupsStayInThePreferences) {
    // One value is text that isn't JSON, the other isn't text at all.
    for (const PreferenceValue& earlier : {PreferenceValue{"[{oops"}, PreferenceValue{std::int64_t{7}}}) {
        preferences.set("appGroups", earlier);
        GroupStore store(dir / "groups.json", preferences);
        EXPECT_THAT(store.groups(), IsEmpty());
        EXPECT_TRUE(store.add().saved);
        EXPECT_EQ(preferences.value("appGroups"), earlier);
        // An existing file would keep the second round from looking at the preferences.
        fs::remove(dir / "groups.json");
    }
    EXPECT_THAT(log.errors(),
                ElementsAre("Groups: the earlier groups are unreadable; they stay in the preferences",
                            "Groups: the earlier groups are unreadable; they stay in the preferences"));
}

} // namespace
} // namespace kestrun
