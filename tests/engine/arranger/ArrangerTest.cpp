/*
 * Exercises the arranger's direct commands: explicit frames, presets, grid slots, the move to the
 * next display, and undo. The fake windows count writes and can be given quirks such as a minimum
 * size, so a placement is judged by the frame it ends with, the writes it took and the Outcome
 * returned. Arranged holds the number of windows, how many overlap and the misfits, while other
 * outcomes tell why nothing was done. The commands share one undo history, and minimum sizes that
 * windows insist on go to engine.minimumSizes. The last tests check the wording of messages.
 */
#include "support/EngineFixture.h"

namespace kestrun {
namespace {

using Outcome = Arranger::Outcome;
using Arranged = Arranger::Arranged;
using Reason = PlacementCheck::Misfit;
using Misfit = Arranger::Misfit;

constexpr Rect start{100, 100, 600, 400};
constexpr Rect wanted{20, 40, 500, 300};
// A grid of two columns and one row, with cells counted from zero. Giving the same cell twice
// makes the slot one cell large.
constexpr GridSlot rightHalf{{2, 1}, {1, 0}, {1, 0}};

using ArrangerTest = EngineFixture;

TEST_F(ArrangerTest, SeveralFramesAreOneUndoStep) {
    auto& editor = desktop.addWindow("Editor", start);
    auto& mail = desktop.addWindow("Mail", {700, 300, 300, 300});
    mail.minimized = true;

    EXPECT_EQ(arranger.applyFrames({{editor, wanted}, {mail, start}}), Outcome(Arranged{2}));
    EXPECT_EQ(editor.frame, wanted);
    EXPECT_EQ(mail.frame, start);
    EXPECT_EQ(editor.writes, 4);

    // Counted from here, a single wait has to serve the undo of both windows.
    desktop.fences = 0;
    EXPECT_EQ(arranger.undo(), Outcome(Arranger::Undone{2}));
    EXPECT_EQ(editor.frame, start);
    EXPECT_EQ(mail.frame, (Rect{700, 300, 300, 300}));
    // Undo restores the frame but doesn't minimize the window again.
    EXPECT_FALSE(mail.minimized);
    EXPECT_EQ(desktop.fences, 1);
    EXPECT_EQ(arranger.undo(), Outcome(Arranger::NothingToUndo{}));
}

TEST_F(ArrangerTest, KeepsTheNewestTwentySteps) {
    auto& window = desktop.addWindow("Editor", start);
    // Step i moves the window from offset 10 * (i - 1) to 10 * i. The first of the 21 steps is
    // dropped, so the last undo is that of step 2, which ends at offset 10 and not at start.
    for (int i = 1; i <= 21; ++i) arranger.applyFrames({{window, start.offsetBy(10 * i, 0)}});
    while (arranger.canUndo()) arranger.undo();
    EXPECT_EQ(window.frame, start.offsetBy(10, 0));
}

TEST_F(ArrangerTest, CorrectsOnceAWindowThatIsMoreThanTwoPointsOff) {
    // Ignoring four writes defeats the whole first attempt and leaves the window where it was. Two
    // points off are accepted after 4 writes; three points bring a second attempt and 8 writes.
    for (const auto& [offset, writes] : {std::pair{2., 4}, {3., 8}}) {
        auto& window = desktop.addWindow("Editor", wanted.offsetBy(offset, 0));
        window.writesToIgnore = 4;
        EXPECT_EQ(arranger.applyFrames({{window, wanted}}), Outcome(Arranged{1}));
        EXPECT_EQ(window.writes, writes);
    }
}

TEST_F(ArrangerTest, ReportsWhatAWindowRefusedAndLearnsOnlyFromOneThatMoved) {
    struct Case {
        std::string app;
        std::function<void(FakeWindow&)> quirk;
        std::optional<Reason> reason;
        Size learnt;
    };
    // The windows are 600x400 and are asked to become 500x300. Ten points too wide are learnt
    // without being reported; thirty are learnt and reported. Frozen counts as too large because
    // it is still 600 wide, but as it hasn't moved either, its size is no proof of a minimum.
    // Iconic yields neither a misfit nor a minimum in spite of its 900 points.
    const Case cases[] = {
        {"Wide",
         [](auto& w) {
             w.minimumSize = {530, 0};
         },
         Reason::minimumSize,
         {530, 0}},
        {"Nearly",
         [](auto& w) {
             w.minimumSize = {510, 0};
         },
         {},
         {510, 0}},
        {"Narrow",
         [](auto& w) {
             w.maximumSize = {400, 900};
         },
         Reason::maximumSize,
         {}},
        {"Pinned", [](auto& w) { w.movable = false; }, Reason::notMoved, {}},
        {"Frozen", [](auto& w) { w.writesToIgnore = 99; }, Reason::minimumSize, {}},
        {"Iconic",
         [](auto& w) {
             w.minimized = true, w.writesToIgnore = 1, w.minimumSize = {900, 0};
         },
         {},
         {}},
    };
    // Giving each case its own application keeps a minimum learnt in one out of the next.
    for (const auto& [app, quirk, reason, learnt] : cases) {
        auto& window = desktop.addWindow(app, start);
        quirk(window);
        Arranged expected{1};
        if (reason) expected.misfits = {{app, *reason}};
        EXPECT_EQ(arranger.applyFrames({{window, wanted}}), Outcome(expected)) << app;
        EXPECT_EQ(engine.minimumSizes.known("org.example." + app), learnt) << app;
    }
}

TEST_F(ArrangerTest, AnApplicationWithoutANameIsStillReported) {
    auto& window = desktop.addWindow(desktop.addApp(std::nullopt, std::nullopt), start);
    // The name shows up only in a misfit, and a window that can't be moved provides one.
    window.movable = false;
    EXPECT_EQ(arranger.applyFrames({{window, wanted}}),
              Outcome(Arranged{1, 0, {{"An app", Reason::notMoved}}}));
}

TEST_F(ArrangerTest, NothingIsTouchedWithoutPermission) {
    auto& window = desktop.addWindow("Editor");
    // Made while permission was still given, so that there is a step which the refused undo has to
    // leave in place.
    arranger.applyFrames({{window, wanted}});
    desktop.trusted = false;
    desktop.reads = desktop.writes = 0;

    const auto screen = FakeScreens::primary();
    // The braced list makes its seven calls before the loop starts, so the counts checked below
    // cover them together.
    for (const auto& outcome :
         {arranger.applyFrames({{window, start}}), arranger.applyPreset(PresetCommand::left, window),
          arranger.place(window, rightHalf, screen), arranger.moveToNextScreen({}), arranger.tile({}),
          arranger.tileWindows({window}, screen, {}, false, false), arranger.undo()})
        EXPECT_EQ(outcome, Outcome(Arranger::NotTrusted{}));
    EXPECT_EQ(desktop.reads + desktop.writes, 0);
    EXPECT_TRUE(arranger.canUndo());
}

TEST_F(ArrangerTest, AWindowThatIsGoneIsNoWindow) {
    auto& window = desktop.addWindow("Editor");
    desktop.close(window);

    const auto screen = FakeScreens::primary();
    // An empty list of frames gets the same answer as a closed window.
    for (const auto& outcome :
         {arranger.applyFrames({}), arranger.applyPreset(PresetCommand::left, window),
          arranger.place(window, rightHalf, screen), arranger.moveToNextScreen({}, window), arranger.tile({}),
          arranger.tileWindows({window}, screen, {}, false, false)})
        EXPECT_EQ(outcome, Outcome(Arranger::NoWindow{}));
    EXPECT_FALSE(arranger.canUndo());
}

TEST_F(ArrangerTest, ARepeatedPresetCyclesUntilTimeOrAnotherPlacementEndsIt) {
    auto& window = desktop.addWindow("Editor");
    // Without a step the preset continues its cycle or starts over; with one it goes straight to
    // that width.
    const auto widthAfterLeft = [&](std::optional<std::int64_t> step = std::nullopt) {
        arranger.applyPreset(PresetCommand::left, window, step);
        return window.frame.width;
    };
    // Gaps of 8 at both edges leave 1440 - 16 = 1424 points. A half is (1424 - 8) / 2 = 708, a
    // third (1424 - 16) / 3 = 469, and two thirds with the gap between them come to 947.
    EXPECT_EQ(widthAfterLeft(), 708);
    desktop.advance(1.5);
    EXPECT_EQ(widthAfterLeft(), 469);
    // A pause of 1.5 seconds continued the cycle; one of 2.5 ends it.
    desktop.advance(2.5);
    EXPECT_EQ(widthAfterLeft(), 708);

    EXPECT_EQ(widthAfterLeft(2), 947);
    EXPECT_EQ(widthAfterLeft(), 708);
    // From here on 708 means that the cycle has started over, since an unbroken one would go on
    // from 708 to 469.
    arranger.undo();
    EXPECT_EQ(widthAfterLeft(), 708);
    arranger.applyFrames({{window, start}});
    EXPECT_EQ(widthAfterLeft(), 708);
    arranger.place(window, rightHalf, FakeScreens::primary());
    EXPECT_EQ(widthAfterLeft(), 708);
}

TEST_F(ArrangerTest, PlacesAMinimizedWindowInASlotOfTheGivenDisplay) {
    desktop.screens.addSecondary();
    settings.setGap(0);
    auto& window = desktop.addWindow("Editor");
    window.minimized = true;

    // The secondary display starts at x = 1440 and is 1920 wide, so its right half starts at 1440
    // + 960 = 2400.
    EXPECT_EQ(arranger.place(window, rightHalf, FakeScreens::secondary()), Outcome(Arranged{1}));
    EXPECT_EQ(window.frame, (Rect{2400, 0, 960, 1080}));
    EXPECT_FALSE(window.minimized);
}

// However little it sticks out, and whether or not that counts as a misfit, which the answer still tells.
TEST_F(ArrangerTest, EveryPlacementEndsWithTheWindowMovedBackOntoItsDisplayKeepingItsSize) {
    desktop.screens.addSecondary();
    settings.setGap(0);
    using Placement = std::function<Outcome(FakeWindow&)>;
    // These helpers copy their arguments into the function they return. It runs after the helper
    // has ended, when a reference to a parameter would dangle.
    const auto preset = [&](PresetCommand command) -> Placement {
        return [&, command](FakeWindow& w) { return arranger.applyPreset(command, w); };
    };
    const auto slot = [&](GridSlot slot, Screen screen) -> Placement {
        return [&, slot, screen](FakeWindow& w) { return arranger.place(w, slot, screen); };
    };
    const auto frame = [&](Rect frame) -> Placement {
        return [&, frame](FakeWindow& w) { return arranger.applyFrames({{w, frame}}); };
    };
    const auto tile = [&](Rect area) -> Placement {
        return [&, area](FakeWindow&) { return arranger.tile({}, area); };
    };
    // The last cell of the grid, about 120 by 109 points on the primary display and so far below a
    // minimum of 800x500.
    const GridSlot corner{{12, 8}, {11, 7}, {11, 7}};
    const Rect large{100, 100, 900, 600};
    const std::vector<Misfit> tooLarge{{"Editor", Reason::minimumSize}};
    struct Case {
        Placement placement;
        Size minimum;
        Rect expected;
        std::vector<Misfit> misfits;
    };
    // A window that sticks out is moved by just as much as it has to be: to 1440 - 800 = 640 and
    // 900 - 500 = 400 on the primary display, to 3360 - 800 = 2560 and 1080 - 500 = 580 on the
    // secondary. The frame at {20, 40} has room to grow and keeps its origin. In the area that
    // ends at 1540, a width of 512 starts at 1028.
    const Case cases[] = {
        // First, while nothing is known of its minimum size.
        {tile({1040, 600, 400, 300}), {800, 500}, {640, 400, 800, 500}, tooLarge},
        {slot(corner, FakeScreens::primary()), {800, 500}, {640, 400, 800, 500}, tooLarge},
        {slot(corner, FakeScreens::secondary()), {800, 500}, {2560, 580, 800, 500}, tooLarge},
        {preset(PresetCommand::bottomRight), {800, 500}, {640, 400, 800, 500}, tooLarge},
        {frame({20, 40, 300, 200}), {800, 500}, {20, 40, 800, 500}, tooLarge},
        // Within the tolerance, so placed as far as the answer goes. Rounded to whole points, the bottom half
        // reaches a point past the display, to meet the top half, and a window that took it stays there.
        {preset(PresetCommand::bottom), {0, 443}, {0, 457, 1440, 443}, {}},
        {preset(PresetCommand::bottom), {}, {0, 463, 1440, 438}, {}},
        {slot(rightHalf, FakeScreens::primary()), {732, 0}, {708, 25, 732, 875}, {}},
        {frame({1000, 300, 440, 300}), {453, 0}, {987, 300, 453, 300}, {}},
        // An area that reaches past the display is kept, and the window may go as far out as it does.
        {tile({1040, 600, 500, 300}), {512, 0}, {1028, 600, 512, 300}, {}},
        {tile({1040, 600, 500, 300}), {}, {1040, 600, 500, 300}, {}},
    };
    for (int i = 0; const auto& [placement, minimum, expected, misfits] : cases) {
        auto& window = desktop.addWindow("Editor", large);
        window.minimumSize = minimum;
        EXPECT_EQ(placement(window), Outcome(Arranged{1, 0, misfits})) << i;
        EXPECT_EQ(window.frame, expected) << i;
        // The large frame is above the minimum of every case, so undo can restore its size too.
        arranger.undo();
        EXPECT_EQ(window.frame, large) << i;
        // The tile cases ignore the window they are handed and take those of the front
        // application, so a window left from an earlier case would be tiled as well.
        desktop.close(window);
        ++i;
    }
}

TEST_F(ArrangerTest, MovesTheFrontWindowRoundTheDisplays) {
    const Rect corner{0, 25, 600, 400};
    auto& window = desktop.addWindow("Editor", corner);
    EXPECT_EQ(arranger.moveToNextScreen({}), Outcome(Arranger::NoOtherScreen{}));
    EXPECT_EQ(window.writes, 0);

    desktop.screens.addSecondary();
    // The window keeps its place relative to the visible frame, whose top left is {0, 25} on the
    // primary display and {1440, 0} on the secondary. With two displays the next move leads back
    // to the first.
    EXPECT_EQ(arranger.moveToNextScreen({}), Outcome(Arranged{1}));
    EXPECT_EQ(window.frame.origin(), (Point{1440, 0}));
    arranger.moveToNextScreen({});
    EXPECT_EQ(window.frame, corner);
}

TEST_F(ArrangerTest, MisfitMessagesNameTwoApplicationsForEachReason) {
    const auto message = Arranger::Misfit::message;
    const std::vector<Arranger::Misfit> three{
        {"A", Reason::minimumSize}, {"B", Reason::minimumSize}, {"C", Reason::minimumSize}};
    EXPECT_FALSE(message({}, 3));
    EXPECT_EQ(
        message(three, 5),
        "Placed 2 of 5 windows as requested. A, B and others couldn't be made that small (minimum window size)");
    // A is named once although it is listed twice, three misfits among two windows give 0 placed
    // and not -1, and the size reason comes before the one about moving whatever the order of the
    // list.
    EXPECT_EQ(message({{"A", Reason::notMoved}, {"A", Reason::notMoved}, {"B", Reason::maximumSize}}, 2),
              "Placed 0 of 2 windows as requested. B couldn't be made that large. A couldn't be moved there");
    // For a single window the count is left out.
    EXPECT_EQ(message({{"A", Reason::notMoved}}, 1), "A couldn't be moved there");

    // Applies to the rest of the scope, so the English texts have to be checked first. The
    // Japanese text names the total before the number placed.
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(
        message(three, 5),
        "5 枚中 2 枚を指定どおりに配置しました。A・B など は最小サイズの制限で、指定した大きさまで小さくできませんでした");
}

TEST_F(ArrangerTest, OverlapMessagesTellSomeFromAll) {
    // When both numbers are equal the message speaks of the area; otherwise it gives the number
    // that overlap.
    EXPECT_EQ(Arranger::overlapMessage(3, 3),
              "Arranged 3 window(s). The area is too small, so they partly overlap");
    EXPECT_EQ(Arranger::overlapMessage(3, 1), "Arranged 3 window(s). 1 didn't fit and overlap others");
}

} // namespace
} // namespace kestrun
