/*
 * Checks how displays are ordered and how a point is matched to one, using a fixed arrangement of
 * four equal displays around the origin. The service reads the fake's displays and mouse, so a
 * test changes the fake and asks again.
 */
#include "engine/windows/ScreenService.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

struct ScreenServiceTest : testing::Test {
    ScreenServiceTest() {
        screens.set({{"middle", {0, 0, 1000, 800}},
                     {"right", {1000, 0, 1000, 800}},
                     {"below", {0, 800, 1000, 800}},
                     {"left", {-1000, 0, 1000, 800}}});
    }

    FakeScreens screens;
    ScreenService service{screens};
};

TEST_F(ScreenServiceTest, TheNextDisplayGoesFromLeftToRightAndWraps) {
    // Starts on "left", the last one given. "middle" and "below" share x = 0, so the smaller y
    // goes first; "right" then wraps round to "left".
    auto screen = service.all().back();
    for (const auto* expected : {"middle", "below", "right", "left"}) {
        screen = service.nextScreen(screen).value();
        EXPECT_EQ(screen.name, expected);
    }
    EXPECT_FALSE(service.nextScreen({"unplugged"}));
}

TEST_F(ScreenServiceTest, TheMouseBelongsToTheDisplayWhoseTopOrLeftEdgeItIsOn) {
    // The point (500, 800) is where "middle" ends and "below" begins, and it counts for the
    // latter. The point (1500, 1500) is on no display, so the first one given answers.
    for (const auto& [mouse, name] : {std::pair{Point{500, 800}, "below"},
                                      {Point{1000, 0}, "right"},
                                      {Point{-1, 799}, "left"},
                                      {Point{1500, 1500}, "middle"}}) {
        screens.mouse = mouse;
        EXPECT_EQ(service.screenWithMouse().value().name, name);
    }
}

TEST_F(ScreenServiceTest, WithoutDisplaysThereIsNoAnswer) {
    screens.set({});
    EXPECT_FALSE(service.screenWithMouse());
    EXPECT_FALSE(service.screenFor({0, 0, 10, 10}));
}

} // namespace
} // namespace kestrun
