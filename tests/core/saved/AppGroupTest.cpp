/*
 * Checks groups of apps: who belongs, in which order their windows are tiled, how names are
 * chosen, and how the list is stored as JSON. The order of the members matters, since it decides
 * the order of the windows. Decoding replaces some missing or unknown values with defaults, but a
 * group without a valid id or name fails the whole file.
 */
#include "core/saved/AppGroup.h"

#include "core/text/Concat.h"
#include "support/JsonText.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::ElementsAre;

constexpr auto id = R"("id": "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9")";

TEST(AppGroup, MembersAreDistinctAndOrderTheirWindows) {
    AppGroup group{.bundleIDs = {"x", "b", "x"}};
    // The empty name and the b that is already a member are ignored.
    for (const auto* app : {"a", "", "b"}) group.add(app);
    // The argument refers into the list being changed, so its text must stay readable until no x
    // is left.
    group.remove(group.bundleIDs.front());

    EXPECT_THAT(group.bundleIDs, ElementsAre("b", "a"));
    EXPECT_EQ(group.order("a"), 1U);
    // An app outside the group ranks after the members, at the member count. Names are compared
    // with case.
    EXPECT_EQ(group.order("A"), 2U);
    EXPECT_EQ(group.order(std::nullopt), 2U);
    // Windows follow the order of the members, so 11 comes first; windows of one app keep their
    // given order, and one without an app is left out.
    EXPECT_THAT(group.matchingPIDs({{10, "a"}, {11, "b"}, {12, "a"}, {13, {}}}), ElementsAre(11, 10, 12));
}

TEST(AppGroup, AnArrangementThatNeedsMoreWindowsGivesWayToAuto) {
    const AppGroup main{.arrangement = TileArrangement::mainLeft};
    EXPECT_EQ(main.arrangementFor(2), TileArrangement::automatic);
    EXPECT_EQ(main.arrangementFor(3), TileArrangement::mainLeft);
    EXPECT_EQ(AppGroup{.arrangement = TileArrangement::row}.arrangementFor(2), TileArrangement::row);
}

TEST(AppGroups, NamesFillTheFirstGapAndLoseTheirPadding) {
    EXPECT_EQ(AppGroups::newName({{.name = "Group 1"}, {.name = "Group 3"}}, "Group"), "Group 2");
    EXPECT_EQ(AppGroups::newName({{.name = "group 1"}, {.name = "Group"}}, "Group"), "Group 1");
    // The first name spells its first letter as a base character plus a combining mark, the second
    // as one character. They count as equal, so number 1 is taken.
    EXPECT_EQ(AppGroups::newName({{.name = "ク\u3099ループ 1"}}, "グループ"), "グループ 2");
    EXPECT_EQ(AppGroups::sanitizedName("  Work \n", "x"), "Work");
    EXPECT_EQ(AppGroups::sanitizedName("   ", "Group 2"), "Group 2");
}

TEST(AppGroups, TheFileHasSortedKeysEscapedSlashesAndDefaults) {
    // The unknown key is dropped, the null list becomes empty and the unknown arrangement becomes
    // auto.
    const auto groups = AppGroups::decode(
        concat("[{", id, R"(, "name": "a/b", "bundleIDs": ["x"], "arrangement": "mainTop", "extra": 1}, {)",
               id, R"(, "name": "", "bundleIDs": null, "arrangement": "diagonal"}])"));
    EXPECT_EQ(
        squeezed(AppGroups::encode(groups.value())),
        squeezed(concat(R"([{"arrangement": "mainTop", "bundleIDs": ["x"],)", id, R"(, "name": "a\/b"},)",
                        R"({"arrangement": "auto", "bundleIDs": [],)", id, R"(, "name": ""}])")));
}

TEST(AppGroups, OneMalformedGroupFailsTheFile) {
    // In turn: no name, no id, an id that is no UUID, and a list of the wrong type. Unlike null, a
    // wrong type is not forgiven.
    for (const auto& bad : {concat(id), concat(R"("name": "a")"), concat(R"("id": "7", "name": "a")"),
                            concat(id, R"(, "name": "a", "bundleIDs": "x")")})
        EXPECT_FALSE(AppGroups::decode(concat("[{", id, R"(, "name": "good"}, {)", bad, "}]"))) << bad;
    EXPECT_FALSE(AppGroups::decode("{}"));
}

} // namespace
} // namespace kestrun
