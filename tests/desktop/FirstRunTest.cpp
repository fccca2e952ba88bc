/*
 * Walks a new user's guide through its pages with real keys and clicks, and checks when it counts
 * as finished. The current page is read from pixels of the guide's footer, so a test waits for
 * what is on the screen and not for a state inside the program. awaitGuide() has to come first, as
 * the page, the clicks and the focus check all use the window it finds. Kestrun starts without
 * stored settings, since those are what would tell it that the guide has been seen.
 */
#include "support/PrintGeometry.h"
#include "support/desktop/Desktop.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/Input.h"
#include "support/desktop/KestrunProcess.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

enum Page { none = -1, welcome, permission, tiling, tryIt, done };

struct FirstRun : testing::Test {
    /// Read off the screen: of the five dots in the footer, only the current page's has a colour.
    Page page() const {
        const Rect area = desktop.x().area(guide);
        // The dots are 13 pixels apart, beginning at 17, so that of `tiling`, number 2, is looked
        // for at 17 + 26 = 43.
        for (const Page each : {welcome, permission, tiling, tryIt, done})
            if (isColored({17 + 13. * static_cast<int>(each), area.height - 28})) return each;
        return none;
    }

    bool isColored(Point point) const {
        xcb_connection_t* xcb = desktop.x().xcb();
        const auto request =
            xcb_get_image(xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, guide, static_cast<std::int16_t>(point.x),
                          static_cast<std::int16_t>(point.y), 1, 1, ~0u);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(xcb, request, nullptr), std::free);
        // There may be no image to read, for example when the window has closed. The page is then
        // `none`, and a waiting test looks again.
        if (!image) return false;
        const std::uint8_t* channels = xcb_get_image_data(image.get());
        // Grey has nearly equal channels: 120, 120, 125 differ by 5 and don't count, while 40,
        // 120, 220 differ by 180 and do.
        const auto [least, most] = std::minmax({channels[0], channels[1], channels[2]});
        return most - least > 60;
    }

    void awaitGuide() {
        guide = desktop.waitForRole("welcome");
        waitUntil("the guide is ready",
                  [&] { return page() == welcome && desktop.x().inputFocus() == guide; });
    }

    void clickMainButton() const {
        const Rect area = desktop.x().area(guide);
        Input::click({area.maxX() - 40, area.maxY() - 28});
    }

    const KestrunProcess::Options untouched{.settings = std::nullopt};
    Desktop desktop;
    WindowID guide = XCB_NONE;
};

TEST_F(FirstRun, LeadsThroughTheGuideOnce) {
    const WindowID other = desktop.launch({"xlogo"});
    {
        KestrunProcess kestrun(desktop, untouched);
        awaitGuide();
        for (const Page next : {permission, tiling, tryIt}) {
            Input::key("Return");
            ASSERT_EVENTUALLY(page(), next);
        }

        // The page invites the user to try the keys on another window, which may cover the guide.
        desktop.activate(other);
        Input::key("ctrl+alt+Left");
        EXPECT_EVENTUALLY(desktop.frame(other), Rect{8, 8, 948, 1064});
        EXPECT_EQ(desktop.stacking().front(), other);

        clickMainButton();
        ASSERT_EVENTUALLY(page(), done);
        // Reaching the last page is not enough; the guide counts as completed once it has been
        // closed from there.
        EXPECT_FALSE(kestrun.storedSettings().onboardingCompleted);
        clickMainButton();
        EXPECT_EVENTUALLY(desktop.shows("welcome"), false);
        EXPECT_TRUE(kestrun.storedSettings().onboardingCompleted);
    }

    // Windows appear in the order they were asked for, so a guide would be there before the panel.
    KestrunProcess kestrun(desktop, untouched);
    Input::key("ctrl+alt+space");
    desktop.waitForRole("layout-panel");
    EXPECT_FALSE(desktop.shows("welcome"));
}

TEST_F(FirstRun, WorksWithoutAWindowManagerAndMovesOnOnceOneRuns) {
    desktop.windowManager().kill();
    KestrunProcess kestrun(desktop, untouched);
    awaitGuide();
    EXPECT_FALSE(desktop.shows("alert"));
    Input::key("Return");
    ASSERT_EVENTUALLY(page(), permission);

    desktop.windowManager().start();
    // Nobody presses a key here: the page has to move on by itself when a window manager appears.
    ASSERT_EVENTUALLY(page(), tiling);
    EXPECT_EQ(desktop.frame(guide).size(), (Size{672, 528})) << "it stays without a title bar";

    clickMainButton();
    ASSERT_EVENTUALLY(page(), tryIt);
    // Leaving early counts as completion too, so the guide won't come again.
    Input::key("Escape");
    EXPECT_EVENTUALLY(kestrun.storedSettings().onboardingCompleted, true);
}

} // namespace
} // namespace kestrun
