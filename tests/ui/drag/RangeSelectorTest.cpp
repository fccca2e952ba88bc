/*
 * Draws rectangles with the pointer over a fake screen and checks what the selector hands to its
 * callback, and what its view paints and blurs. A selection ends with one entry in the results:
 * the range, or nothing when the user gives up or draws too little. The view has to be gone before
 * the callback runs.
 */
#include "ui/drag/range/RangeSelector.h"

#include "support/ui/UITest.h"
#include "ui/kit/Conversions.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::ElementsAre;

struct RangeSelection : UITest {
    static RangeSelectionView* view() {
        return dynamic_cast<RangeSelectionView*>(Widgets::window("range-selector"));
    }

    void begin(const Screen& screen = FakeScreens::primary()) {
        selector.begin(screen, [this](std::optional<Rect> range) {
            EXPECT_EQ(view(), nullptr) << "the selector leaves the screen first";
            results.push_back(range);
        });
    }

    std::vector<std::optional<Rect>> results;
    RangeSelector selector{ui};
};

TEST_F(RangeSelection, GivesTheDrawnRectangleWithinTheVisibleFrame) {
    struct Case {
        Screen screen;
        QPoint from;
        QPoint to;
        std::optional<Rect> expected;
    };
    const Screen primary = FakeScreens::primary();
    const Screen toTheLeft{"left", {-1000, -200, 1000, 800}, {-1000, -200, 1000, 800}};
    // The drawing is clipped to the visible frame, on the primary screen from y = 25, before it is
    // held against a minimum of 120×90: from 5 to 115 leaves 90, which is enough, and to 114 only
    // 89. On the left screen x = 100 means −1000 + 100 = −900, and 1200 is cut to the right edge
    // at 0.
    const Case cases[] = {
        {primary, {100, 200}, {740, 680}, Rect{100, 200, 640, 480}},
        {primary, {740, 680}, {100, 200}, Rect{100, 200, 640, 480}},
        {primary, {10, 5}, {130, 115}, Rect{10, 25, 120, 90}},
        {primary, {10, 5}, {130, 114}, std::nullopt},
        {primary, {10, 50}, {129, 500}, std::nullopt},
        {primary, {300, 300}, {300, 300}, std::nullopt},
        {toTheLeft, {100, 100}, {1200, 400}, Rect{-900, -100, 900, 300}},
    };
    for (const Case& c : cases) {
        results.clear();
        begin(c.screen);
        EXPECT_EQ(view()->frame(), c.screen.frame);
        User::drag(view(), c.from, c.to);
        EXPECT_THAT(results, ElementsAre(c.expected)) << "case " << &c - cases;
    }
}

TEST_F(RangeSelection, EveryWayOfGivingUpCompletesOnceWithNothing) {
    // The press at x = 1500 lies right of the 1440 wide view. The new begin() ends the selection
    // under way and must come last, as it alone leaves a view open for the check after the loop.
    const std::function<void()> ways[] = {
        [&] { User::key(view(), Qt::Key_Escape); },
        [&] { User::focusElsewhere(); },
        [&] { User::press(view(), QPoint(1500, 100)); },
        [&] { begin(); },
    };
    for (const auto& giveUp : ways) {
        results.clear();
        begin();
        giveUp();
        EXPECT_THAT(results, ElementsAre(std::nullopt)) << "way " << &giveUp - ways;
    }
    EXPECT_NE(view(), nullptr);
}

TEST_F(RangeSelection, ShowsTheHintUntilThereIsARectangle) {
    begin();
    User::press(view(), QPoint(100, 10));
    User::moveTo(view(), QPoint(400, 10));
    // Still a flat line without height, so there is no size to tell yet.
    EXPECT_EQ(view()->pillText(), "Drag to select the area to tile (Esc to cancel)");
    User::moveTo(view(), QPoint(740, 490));
    EXPECT_EQ(view()->pillText(), "640 × 480");

    const QImage picture = view()->grab().toImage();
    EXPECT_NEAR(picture.pixelColor(50, 300).alphaF(), 0.35, 0.01);
    EXPECT_NEAR(picture.pixelColor(150, 300).alphaF(), 0.12, 0.01);

    desktop.ownWindows.setCompositor(false);
    EXPECT_FALSE(view()->mask().contains(QPoint(50, 300)));
    EXPECT_FALSE(view()->mask().contains(QPoint(150, 300)));
    // The rectangle's left edge stays in the shape, while the dimming and the inside are cut out.
    EXPECT_TRUE(view()->mask().contains(QPoint(100, 300)));
    User::release(view(), QPoint(740, 490));
}

// The hint lies on the dimmed desktop, and the text of the windows behind must not run into its words.
TEST_F(RangeSelection, ItsPillHidesWhatIsBehindAtLeastAsWellAsThePanels) {
    begin();
    // Where the dimming ends, on the row through the middle of the hint, lies the plate's padding.
    const auto plateOpacity = [&] {
        // Walks right from the dimmed part to the first pixel of another opacity, then 4 further,
        // past the plate's edge. Finding no plate gives the dimming's own opacity, about 0.35 ×
        // 255 = 89, which fails the first check.
        const QImage picture = view()->grab().toImage();
        const int dimmed = picture.pixelColor(5, 120).alpha();
        for (int x = 5; x < picture.width() / 2; ++x)
            if (picture.pixelColor(x, 120).alpha() != dimmed) return picture.pixelColor(x + 4, 120).alpha();
        return dimmed;
    };
    const auto blurred = [&] {
        QRegion region;
        for (const Rect& rect : desktop.ownWindows.blurRegions[view()->winId()])
            region += toQt(rect).toRect();
        return region;
    };
    settings.setPanelBackground(PanelBackground::translucent);
    for (const double translucency : {0., 0.5, 1.}) {
        settings.setPanelTranslucency(translucency);
        EXPECT_GE(plateOpacity(), 253) << translucency;
    }
    EXPECT_TRUE(blurred().isEmpty());

    desktop.ownWindows.setBlur(true);
    EXPECT_LT(plateOpacity(), 240);
    // Only the pill's place is blurred, not the dimmed rest of the screen.
    EXPECT_TRUE(blurred().contains(QPoint(720, 120)));
    EXPECT_FALSE(blurred().contains(QPoint(720, 300)));
    User::key(view(), Qt::Key_Escape);
}

} // namespace
} // namespace kestrun
