/*
 * Feeds the cache pairs of requested and actual sizes and compares what it then knows and what it
 * writes to the preferences.
 */
#include "engine/arranger/MinimumSizeCache.h"
#include "support/MemoryPreferences.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(MinimumSizeCache, EachAxisFollowsWhatWindowsRefuseAndAccept) {
    MemoryPreferences preferences;
    MinimumSizeCache cache(preferences);
    struct Step {
        Size requested, actual, known;
    };
    // The steps build on each other. Two points too large count as accepted, 20 as refused, so 820
    // becomes known. A refusal at 700 then replaces it. Accepting 698 is too close to 700 to
    // change anything, while accepting a height of 200 lowers the 400.
    for (const auto& [requested, actual, known] :
         {Step{{800, 600}, {802, 602}, {0, 0}}, Step{{800, 600}, {820, 600}, {820, 0}},
          Step{{500, 300}, {700, 400}, {700, 400}}, Step{{698, 900}, {698, 900}, {700, 400}},
          Step{{900, 200}, {900, 200}, {700, 200}}}) {
        cache.learn("app", requested, actual);
        EXPECT_EQ(cache.known("app"), known) << actual.width << "x" << actual.height;
    }
    cache.lower("app", {650, 900});
    EXPECT_EQ(preferences.get<NumberLists>("minimumSizes"), (NumberLists{{"app", {650, 200}}}));
}

TEST(MinimumSizeCache, LoadsWellFormedEntriesAndWritesOnlyChanges) {
    MemoryPreferences preferences;
    preferences.set("minimumSizes", NumberLists{{"good", {500, 300}}, {"bad", {1, 2, 3}}});
    MinimumSizeCache cache(preferences);
    EXPECT_EQ(cache.known("good"), (Size{500, 300}));
    EXPECT_EQ(cache.known("bad"), Size{});

    // With the store emptied, any write would show. None of these calls changes what is known: the
    // size is the same, nothing was refused, there is no application, or there is nothing to
    // lower.
    preferences.values.clear();
    cache.learn("good", {100, 100}, {500, 300});
    cache.learn("new", {100, 100}, {100, 100});
    cache.learn(std::nullopt, {100, 100}, {500, 300});
    cache.lower("new", {50, 50});
    EXPECT_TRUE(preferences.values.empty());
}

} // namespace
} // namespace kestrun
