/*
 * Checks saved workspaces: how a window title is shortened for storage, how saved slots are paired
 * with open windows, and how the list is read and written as JSON. Matching takes two rounds,
 * first by app and title, then by app alone, and uses each window at most once. Its result pairs a
 * slot's index with a window's index, in slot order.
 */
#include "core/saved/Workspace.h"

#include "core/saved/WorkspaceMatcher.h"
#include "core/text/Concat.h"
#include "support/JsonText.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr auto cells =
    R"("slot": {"from": {"col": 0, "row": 0}, "grid": {"cols": 24, "rows": 24}, "to": {"col": 11, "row": 23}})";

TEST(Workspace, KeepsFortyCharactersOfATrimmedTitle) {
    // The flag is one visible character made of two code points. It is the fortieth character
    // here, so counting bytes or code points would cut it apart or lose it.
    const std::string letters(39, 'a');
    EXPECT_EQ(Workspace::titleFragment("  " + letters + "🇯🇵 and more"), letters + "🇯🇵");
    EXPECT_EQ(Workspace::titleFragment(" Quarterly report\n"), "Quarterly report");
    // A title of nothing but white space counts as no title.
    EXPECT_FALSE(Workspace::titleFragment(" \n "));
    EXPECT_FALSE(Workspace::titleFragment(std::nullopt));
}

TEST(Workspace, ListsEachAppOnceInOrderOfAppearance) {
    EXPECT_THAT((Workspace{.slots = {{"b"}, {"a"}, {"b"}}}).bundleIDs(), ElementsAre("b", "a"));
}

TEST(WorkspaceMatcher, SlotsThatKnowATitleChooseFirst) {
    // Slot 1 takes window 1 by its title before slot 0, whose empty title is no condition, gets
    // window 2. In list order, slot 0 would have taken window 1.
    EXPECT_THAT(WorkspaceMatcher::match({{"x", ""}, {"x", "Notes"}},
                                        {{"y", "Notes"}, {"x", "my notes"}, {"x", "Inbox"}}),
                ElementsAre(Pair(0, 2), Pair(1, 1)));
}

TEST(WorkspaceMatcher, TheOtherSlotsTakeTheirAppsWindowsUntilNoneIsLeft) {
    // Window 0 has the right title but no app, so slot 0 falls back to window 1. Slot 2 finds no
    // window left and is missing from the result.
    EXPECT_THAT(WorkspaceMatcher::match({{"x", "gone"}, {"x"}, {"x"}}, {{{}, "gone"}, {"x", {}}, {"x", "b"}}),
                ElementsAre(Pair(0, 1), Pair(1, 2)));
}

TEST(WorkspaceFile, IsWrittenAsItWasRead) {
    const auto file = concat(
        R"([{"id": "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", "launchMissingApps": false, "name": "a/b", "slots": [)",
        R"({"app": "x", "screen": "main",)", cells, R"(}, {"app": "y", "screen": "DP-1",)", cells,
        R"(, "titleContains": ""}]}])");
    EXPECT_EQ(squeezed(WorkspaceFile::encode(WorkspaceFile::decode(file).value())), squeezed(file));
}

TEST(WorkspaceFile, OnlyTheNameIsRequired) {
    const auto list =
        WorkspaceFile::decode(
            R"([{"name": "a"}, {"name": "a", "id": null, "slots": null, "launchMissingApps": null}])")
            .value();
    ASSERT_EQ(list.size(), 2U);
    // An id that is missing or null is replaced by a new one, so equal names still give distinct
    // workspaces.
    EXPECT_NE(list[0].id, list[1].id);
    for (const auto& workspace : list) EXPECT_EQ(workspace, (Workspace{workspace.id, "a", {}, true}));
}

TEST(WorkspaceFile, OneMalformedEntryFailsTheFile) {
    for (const auto& bad : {concat(R"("name": 5)"), concat(R"("name": "a", "id": "7")"),
                            concat(R"("name": "a", "launchMissingApps": "yes")"),
                            concat(R"("name": "a", "slots": [{"app": "x",)", cells, "}]")})
        EXPECT_FALSE(WorkspaceFile::decode(concat(R"([{"name": "good"}, {)", bad, "}]"))) << bad;
}

} // namespace
} // namespace kestrun
