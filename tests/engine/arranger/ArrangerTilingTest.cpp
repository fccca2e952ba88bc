/*
 * Checks how tiling picks its windows, orders them, chooses a grid and deals with minimum sizes.
 * The target decides which windows take part, and an area or a display decides where they go.
 * Minimum sizes, learnt or published, then shape the grid, and what the windows accept or refuse
 * goes back into engine.minimumSizes for the next tile. prepareTile stops at the plan; tile
 * carries it out and leaves one undo step. Gaps are zero, so the frames expected on the primary
 * display are plain fractions of its 1440 by 875 points.
 */
#include "core/text/Concat.h"
#include "support/EngineFixture.h"

namespace kestrun {
namespace {

using Outcome = Arranger::Outcome;
using Arranged = Arranger::Arranged;

constexpr Rect leftHalf{0, 25, 720, 875};
constexpr Rect rightHalf{720, 25, 720, 875};

struct Tiling : EngineFixture {
    Tiling() { settings.setGap(0); }

    Size learnt() const { return engine.minimumSizes.known("org.example.Editor"); }
    // With an empty request, a positive length counts as refused and becomes the known minimum,
    // while a zero counts as accepted and clears what was known on that axis.
    void learn(Size size) { engine.minimumSizes.learn("org.example.Editor", {}, size); }
};

TEST_F(Tiling, TheFrontApplicationIsTiledInReadingOrder) {
    auto& mail = desktop.addWindow("Mail");
    auto& right = desktop.addWindow("Editor", {700, 100, 400, 300});
    auto& left = desktop.addWindow("Editor", {100, 160, 400, 300});

    EXPECT_EQ(arranger.tile({}), Outcome(Arranged{2}));
    EXPECT_EQ(left.frame, leftHalf);
    EXPECT_EQ(right.frame, rightHalf);
    EXPECT_EQ(mail.writes, 0);
    EXPECT_EQ(log.lines().back(), "Arranger: tiled 2 windows in 2x1, overlapped 0, misfits 0");

    arranger.undo();
    // At y = 160 this window was 60 points lower than the other and still in the same row, where
    // the smaller x comes first. At 200 it is 100 points lower and falls into the next row, so the
    // other one leads.
    left.frame.y = 200;
    arranger.tile({});
    EXPECT_EQ(right.frame, leftHalf);
}

TEST_F(Tiling, AnAreaWinsOverTheDisplayUnderTheMouse) {
    desktop.screens.addSecondary();
    // The mouse alone sends the tile to the secondary display.
    desktop.screens.mouse = {2000, 500};
    auto& window = desktop.addWindow("Editor");

    arranger.tile({});
    EXPECT_EQ(window.frame, FakeScreens::secondary().visibleFrame);
    arranger.tile({}, leftHalf);
    EXPECT_EQ(window.frame, leftHalf);
}

TEST_F(Tiling, AllAppsTakesNeitherMinimizedWindowsNorThoseOfOtherDisplays) {
    desktop.screens.addSecondary();
    settings.setIncludeMinimized(true);
    desktop.addWindow("Editor");
    auto& elsewhere = desktop.addWindow("Editor", {1600, 100, 600, 400});
    auto& minimized = desktop.addWindow("Editor");
    minimized.minimized = true;

    // The setting for minimized windows makes no difference to this target. Naming the
    // application, as below, takes its minimized window and the one on the other display as well.
    EXPECT_EQ(arranger.tile(Target::allApps()), Outcome(Arranged{1}));
    EXPECT_EQ(elsewhere.writes + minimized.writes, 0);
    EXPECT_EQ(arranger.tile(Target::app(minimized.pid())), Outcome(Arranged{3}));
    EXPECT_FALSE(minimized.minimized);
}

TEST_F(Tiling, AGroupKeepsItsOrderAndBringsBackAMemberThatIsWhollyMinimized) {
    auto& editor = desktop.addWindow("Editor", {0, 100, 400, 300});
    // Stays minimized, because its application has an open window too. Mail has none and is
    // brought back.
    desktop.addWindow("Editor").minimized = true;
    auto& mail = desktop.addWindow("Mail", {900, 100, 400, 300});
    mail.minimized = true;
    AppGroup group{.bundleIDs = {"org.example.Mail", "org.example.Editor"}};

    EXPECT_EQ(arranger.tile(Target::group(group)), Outcome(Arranged{2}));
    EXPECT_EQ(mail.frame, leftHalf);
    EXPECT_EQ(editor.frame, rightHalf);

    group.arrangement = TileArrangement::column;
    EXPECT_EQ(arranger.tile(Target::group(group), Rect{0, 100, 1000, 600}), Outcome(Arranged{2}));
    EXPECT_EQ(mail.frame, (Rect{0, 100, 1000, 300}));
    EXPECT_EQ(editor.frame, (Rect{0, 400, 1000, 300}));
}

TEST_F(Tiling, AnApplicationIsTiledWithTheWindowsOfAllItsProcesses) {
    // Created at x = 900, 100 and 500, so that the order of the processes differs from the order
    // on screen: the first window comes last by position but first by process.
    std::vector<FakeWindow*> terms;
    for (const double x : {900., 100., 500.})
        terms.push_back(&desktop.addWindow(desktop.addProcess("Term"), {x, 100, 400, 300}));
    auto& parked = desktop.addWindow(desktop.addProcess("Term"));
    parked.minimized = true;
    desktop.focus(*terms[2]);
    // Half of 875 is 437.5, which rounding turns into rows of 438 points with the lower one
    // starting at 463. The third window has that row to itself.
    constexpr Rect upperLeft{0, 25, 720, 438}, upperRight{720, 25, 720, 438}, lower{0, 463, 1440, 438};

    // A group keeps the order of the processes; the others go by where the windows are.
    const std::tuple<const char*, std::optional<Target>, std::vector<Rect>> cases[] = {
        {"front", std::nullopt, {lower, upperLeft, upperRight}},
        {"pid", Target::app(terms[0]->pid()), {lower, upperLeft, upperRight}},
        {"group", Target::group({.bundleIDs = {"org.example.Term"}}), {upperLeft, upperRight, lower}}};
    for (const auto& [name, target, frames] : cases) {
        EXPECT_EQ(arranger.tile(target), Outcome(Arranged{3})) << name;
        for (std::size_t i = 0; i < terms.size(); ++i) EXPECT_EQ(terms[i]->frame, frames[i]) << name << i;
        // It is the only window of its process, but its application has open windows in others, so
        // it doesn't count as wholly minimized.
        EXPECT_TRUE(parked.minimized) << name;
        // Two of the cases order by position and need the original frames back.
        arranger.undo();
    }
}

TEST_F(Tiling, WhatOneTileLearnsShapesTheNext) {
    auto& upper = desktop.addWindow("Editor", {0, 100, 900, 300});
    auto& lower = desktop.addWindow("Editor", {0, 500, 900, 300});
    upper.minimumSize = lower.minimumSize = {900, 0};

    // Side by side the windows get 720 points and insist on 900. Once that is known, two columns
    // would need 1800 of 1440 points, so the next tile stacks them at full width.
    EXPECT_EQ(std::get<Arranged>(arranger.tile({})).misfits.size(), 2u);
    EXPECT_EQ(learnt(), (Size{900, 0}));
    EXPECT_EQ(arranger.tile({}), Outcome(Arranged{2}));
    EXPECT_EQ(upper.frame.width, 1440);
}

TEST_F(Tiling, AnOutdatedMinimumIsDisprovedByASecondPassWithinTheSameUndoStep) {
    const Rect large{0, 25, 1000, 700};
    auto& first = desktop.addWindow("Editor", large);
    auto& second = desktop.addWindow("Editor", large);
    // Two windows of 1000x700 fit neither side by side, with 2000 of 1440 points, nor stacked,
    // with 1400 of 875. As they really are that large now, only trying a smaller size can show
    // that the known minimum is wrong.
    learn(large.size());

    EXPECT_EQ(arranger.tile({}), Outcome(Arranged{2}));
    EXPECT_EQ(first.frame, leftHalf);
    EXPECT_EQ(learnt().width, 720);
    arranger.undo();
    EXPECT_EQ(second.frame, large);
    EXPECT_FALSE(arranger.canUndo());

    first.minimumSize = second.minimumSize = large.size();
    // Set again because the tile above has lowered it. This time the windows do insist on it, and
    // both are reported as overlapping, without a misfit.
    learn(large.size());
    EXPECT_EQ(arranger.tile({}), Outcome(Arranged{2, 2}));
}

TEST_F(Tiling, AMinimumSizeThatAWindowPublishesCountsFromTheFirstTile) {
    std::vector<FakeWindow*> windows;
    for (int i = 0; i < 6; ++i)
        windows.push_back(&desktop.addWindow(concat("App", i), {100. * i, 100, 300, 200}));
    auto& large = *windows.emplace_back(&desktop.addWindow("Large", {700, 500, 600, 400}));
    large.minimumSize = {350, 400};
    large.publishesMinimumSize = true;

    // Four columns are 360 points wide and two rows about 437 high, enough for the published
    // 350x400. Three rows would leave less than 292 points each.
    EXPECT_EQ(arranger.tile(Target::allApps()), Outcome(Arranged{7}));
    EXPECT_EQ(log.lines().back(), "Arranger: tiled 7 windows in 4x2, overlapped 0, misfits 0");
    for (const auto* window : windows)
        for (const auto* other : windows)
            EXPECT_TRUE(window == other || window->frame.intersection(other->frame).isEmpty())
                << testing::PrintToString(window->frame) << testing::PrintToString(other->frame);
    // A published minimum is used for the plan but not stored as learnt.
    EXPECT_EQ(engine.minimumSizes.known("org.example.Large"), Size{});
}

TEST_F(Tiling, APublishedAndALearntMinimumEachCountOnTheirOwnAxis) {
    const Rect square{0, 0, 1000, 1000};
    auto& first = desktop.addWindow("Editor", {0, 0, 700, 700});
    auto& second = desktop.addWindow("Editor", {0, 800, 700, 700});
    struct Case {
        Size learnt, published;
        int columns;
        std::vector<std::size_t> overlapped;
    };
    // In a square of 1000, a height of 600 rules out two rows and a width of 600 rules out two
    // columns. When the learnt height meets the published width, the first window fits neither
    // way: two columns remain and it is listed as overlapped. The second window has just the
    // learnt height and fits its column.
    const Case cases[] = {
        {{0, 600}, {}, 2, {}},
        {{}, {600, 0}, 1, {}},
        {{0, 600}, {600, 0}, 2, {0}},
        {{700, 0}, {600, 0}, 1, {}},
    };
    for (std::size_t i = 0; const auto& [learnt, published, columns, overlapped] : cases) {
        learn(learnt);
        const auto plan =
            arranger
                .prepareTile({{first, first.frame, false, published}, {second, second.frame}}, square, true)
                .plan;
        EXPECT_EQ(plan.columns, columns) << i;
        EXPECT_EQ(plan.overlappedIndices, overlapped) << i;
        EXPECT_EQ(this->learnt(), learnt) << "nothing is stored " << i;
        ++i;
    }
}

TEST_F(Tiling, APreviewTouchesNothingYetAgreesWithTheTile) {
    auto& large = desktop.addWindow("Editor", {700, 100, 1000, 500});
    auto& small = desktop.addWindow("Editor", {0, 100, 600, 500});
    learn({1000, 700});

    // The small window is 600x500 at this moment, which already disproves the known 1000x700, so
    // the halves are planned at once. The preview leaves the stored minimum alone; the real tile
    // lowers it to 600x500.
    const auto preview = arranger.prepareTile({{large, large.frame}, {small, small.frame}},
                                              FakeScreens::primary().visibleFrame, false);
    EXPECT_EQ(preview.windows, (std::vector<AXWindow>{small, large}));
    EXPECT_EQ(preview.plan.frames, (std::vector{leftHalf, rightHalf}));
    EXPECT_EQ(desktop.reads + desktop.writes, 0);
    EXPECT_EQ(learnt(), (Size{1000, 700}));

    arranger.tile({});
    EXPECT_EQ(small.frame, leftHalf);
    EXPECT_EQ(learnt(), (Size{600, 500}));
}

TEST_F(Tiling, MoreWindowsCostNoMoreWaitsAndNoMoreReadsEach) {
    settings.setIncludeMinimized(true);
    const auto cost = [&](const std::string& app, int count) {
        for (int i = 0; i < count; ++i) {
            auto& window = desktop.addWindow(app);
            window.minimized = true;
            // Where it is, on the display, so that only the correction is written twice.
            window.movable = false;
            window.resizable = false;
        }
        // Reset after the windows have been added, so that setting them up isn't counted.
        desktop.reads = desktop.fences = 0;
        EXPECT_EQ(std::get<Arranged>(arranger.tile({}, Rect{0, 0, 9000, 9000})).count, count);
        return std::pair{desktop.fences, desktop.reads / count};
    };
    const auto few = cost("Few", 10);
    EXPECT_EQ(few.first, 3) << "bringing back, placing, correcting";
    // The ten earlier windows are still there, but only the front application is tiled, as the
    // count checked above confirms.
    EXPECT_EQ(cost("Many", 100), few);
}

} // namespace
} // namespace kestrun
