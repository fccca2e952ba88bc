/*
 * Covers the two ways the arranger follows the mouse: putting a dropped window into a zone after a
 * short pause, and resizing the neighbours of a window whose edge is dragged. Time moves on
 * through desktop.advance, so the pause, the check after it and a second attempt can be timed
 * exactly. Replies to placeAfterDrag collect in answers, with "fine" for a reply without a
 * message. The linked half takes a group from linkedGroup, feeds it to updateLinked while the edge
 * moves and ends it with finishLinked.
 */
#include "support/EngineFixture.h"

namespace kestrun {
namespace {

constexpr Rect beforeDrag{50, 50, 600, 400};
constexpr Rect dropped{300, 300, 600, 400};
constexpr Rect zone{0, 25, 800, 600};

struct Dropping : EngineFixture {
    using Answers = std::vector<std::string>;

    // The caller has to keep the returned Subscription, since giving it up cancels a placement
    // that is still waiting.
    Subscription drop(const AXWindow& which) {
        return arranger.placeAfterDrag(which, beforeDrag, zone,
                                       [this](auto message) { answers.push_back(message.value_or("fine")); });
    }

    FakeWindow& window = desktop.addWindow("Editor", dropped);
    Answers answers;
};

TEST_F(Dropping, PlacesAfterAPauseAndUndoReturnsToBeforeTheDrag) {
    // The window later accepts 800x600. Its width is below the learnt 900 and replaces it; its
    // height is above the learnt 500 and says nothing new, which leaves 800x500.
    engine.minimumSizes.learn("org.example.Editor", {}, {900, 500});
    const auto pending = drop(window);
    desktop.advance(0.059);
    EXPECT_EQ(window.frame, dropped);
    desktop.advance(0.001);
    EXPECT_EQ(window.frame, zone);
    desktop.advance(0.12);
    EXPECT_EQ(answers, Answers{"fine"});
    EXPECT_EQ(window.writes, 4);
    EXPECT_EQ(engine.minimumSizes.known("org.example.Editor"), (Size{800, 500}));

    arranger.undo();
    EXPECT_EQ(window.frame, beforeDrag);
}

TEST_F(Dropping, TriesTwiceAndThenSaysWhatWentWrong) {
    // A full attempt is four writes, so a window that ignores four is placed by the second. In the
    // message a width of 1000.7 is cut to 1000, not rounded up.
    const std::pair<std::function<void(FakeWindow&)>, std::string> cases[] = {
        {[](auto& w) { w.writesToIgnore = 4; }, "fine"},
        {[](auto& w) {
             w.minimumSize = {1000.7, 0};
         },
         "Could not resize (requested 800×600, actual 1000×600 pt)"},
        {[](auto& w) { w.movable = false; }, "Could not move to the selected position"},
        {[](auto& w) { w.minimized = true; }, "Could not place the window"},
    };
    for (const auto& [quirk, answer] : cases) {
        auto& quirky = desktop.addWindow("Editor", dropped);
        quirk(quirky);
        const auto pending = drop(quirky);
        // Room for two rounds of the 0.18 seconds after which the test above has its answer.
        desktop.advance(0.36);
        EXPECT_EQ(std::exchange(answers, {}), Answers{answer});
        EXPECT_EQ(quirky.writes, quirky.minimized ? 0 : 8);
    }
    // A refusal after a drag teaches nothing, not even that of the window that stayed 1000.7 wide.
    EXPECT_EQ(engine.minimumSizes.known("org.example.Editor"), Size{});
}

TEST_F(Dropping, AWindowThatStaysLargerIsMovedBackOntoItsDisplayHoweverLittleItSticksOut) {
    // Ends at the display's lower right corner, {1440, 900}, so a larger window sticks out. A
    // width of 612 moves x to 1440 - 612 = 828. One of 602 is moved too, to 838, although two
    // points too many still count as fine.
    const Rect corner{840, 500, 600, 400};
    struct Case {
        Size minimum;
        std::string answer;
        Rect frame;
    };
    for (const auto& [minimum, answer, frame] : {
             Case{
                 {800, 500}, "Could not resize (requested 600×400, actual 800×500 pt)", {640, 400, 800, 500}},
             {{612, 0}, "Could not resize (requested 600×400, actual 612×400 pt)", {828, 500, 612, 400}},
             {{602, 0}, "fine", {838, 500, 602, 400}},
         }) {
        auto& dropping = desktop.addWindow("Editor", dropped);
        dropping.minimumSize = minimum;
        const auto pending = arranger.placeAfterDrag(dropping, beforeDrag, corner, [this](auto message) {
            answers.push_back(message.value_or("fine"));
        });
        desktop.advance(0.36);
        EXPECT_EQ(std::exchange(answers, {}), Answers{answer});
        EXPECT_EQ(dropping.frame, frame);
        arranger.undo();
        // The size can't be compared: a window with a minimum of 800x500 doesn't go back to
        // 600x400.
        EXPECT_EQ(dropping.frame.origin(), beforeDrag.origin());
    }
}

TEST_F(Dropping, AWindowThatClosesBeforeTheCheckCannotBeVerified) {
    const auto pending = drop(window);
    desktop.advance(0.1);
    desktop.close(window);
    desktop.advance(1);
    EXPECT_EQ(answers, Answers{"Could not verify window placement"});
}

TEST_F(Dropping, ALaterPlacementTakesOverSilently) {
    auto& other = desktop.addWindow("Mail", dropped);
    const auto first = drop(other);
    desktop.advance(0.03);
    // Replaces the first drop at 0.03, before its pause of 0.06 is over, so the other window is
    // not written. This one is placed at 0.09 and gives way to applyFrames at 0.13, before its
    // check. Both still get a reply, without a message.
    const auto second = drop(window);
    desktop.advance(0.1);
    arranger.applyFrames({{window, dropped}});
    desktop.advance(1);

    EXPECT_EQ(answers, (Answers{"fine", "fine"}));
    EXPECT_EQ(other.writes, 0);
    EXPECT_EQ(window.frame, dropped);
    // Undoing applyFrames leads back to the zone, undoing the second drop to the frame before the
    // drag. The replaced drop has left no step.
    for (const Rect& earlier : {zone, beforeDrag}) {
        arranger.undo();
        EXPECT_EQ(window.frame, earlier);
    }
    EXPECT_FALSE(arranger.canUndo());
}

TEST_F(Dropping, EndsWithItsHandleOrWithTheArranger) {
    drop(window).reset();
    Subscription outliving;
    {
        // Works on the same desktop but is destroyed during the pause, while its Subscription
        // lives on.
        Engine shortLived(platform, dataFolder.path());
        outliving = shortLived.arranger.placeAfterDrag(window, beforeDrag, zone, [](auto) { ADD_FAILURE(); });
    }
    desktop.advance(1);
    EXPECT_EQ(window.writes, 0);
    EXPECT_EQ(answers, Answers{});
}

// The two tiles keep 8 points to the display's edges and between them: 8 + 708 + 8 = 724, and 724
// + 708 + 8 = 1440.
constexpr Rect leftTile{8, 33, 708, 859};
constexpr Rect rightTile{724, 33, 708, 859};

struct LinkedResizing : EngineFixture {
    // Linking needs frames that the arranger itself has set, hence applyFrames. The windows are
    // members, so they exist before this body runs.
    LinkedResizing() { arranger.applyFrames({{left, leftTile}, {right, rightTile}}); }

    FakeWindow& left = desktop.addWindow("Editor");
    FakeWindow& right = desktop.addWindow("Mail");
};

TEST_F(LinkedResizing, TheNeighbourFollowsAndOneUndoRestoresBoth) {
    const auto group = arranger.linkedGroup(left, leftTile).value();
    left.writes = right.writes = 0;
    // The left tile now ends at 816, so its neighbour starts at 824. The neighbour's right edge
    // stays at 1432, which leaves a width of 608.
    left.frame.width += 100;
    arranger.updateLinked(group, left.frame);
    EXPECT_EQ(right.frame, (Rect{824, 33, 608, 859}));
    // The same frame again costs no further writes.
    arranger.updateLinked(group, left.frame);
    EXPECT_EQ(right.writes, 4);

    // finishLinked is given no frame and picks up these last 50 points from the window itself.
    left.frame.width += 50;
    arranger.finishLinked(group);
    EXPECT_EQ(right.frame, (Rect{874, 33, 558, 859}));
    EXPECT_EQ(left.writes, 0);
    EXPECT_TRUE(arranger.linkedGroup(right, right.frame));

    EXPECT_EQ(arranger.undo(), Arranger::Outcome(Arranger::Undone{2}));
    EXPECT_EQ(left.frame, leftTile);
    EXPECT_EQ(right.frame, rightTile);
    EXPECT_TRUE(arranger.linkedGroup(left, leftTile));
}

TEST_F(LinkedResizing, LinksOnlyWindowsThatAreWhereWePutThemOnOneDisplay) {
    desktop.screens.addSecondary();
    auto& unplaced = desktop.addWindow("Notes");
    auto& elsewhere = desktop.addWindow("Notes");
    // Placed by the arranger, but with no placed neighbour on its display.
    arranger.applyFrames({{elsewhere, {1500, 0, 600, 400}}});

    EXPECT_EQ(arranger.linkedGroup(right, rightTile).value().members,
              (std::vector<WindowFrame>{{right, rightTile}, {left, leftTile}}));
    EXPECT_FALSE(arranger.linkedGroup(unplaced, unplaced.frame));
    EXPECT_FALSE(arranger.linkedGroup(elsewhere, elsewhere.frame));
    EXPECT_FALSE(arranger.linkedGroup(left, leftTile.offsetBy(5, 0)));

    settings.setLinkedResize(false);
    EXPECT_FALSE(arranger.linkedGroup(left, leftTile));
}

TEST_F(LinkedResizing, AWindowFoundMovedStaysUnlinked) {
    // Asking while the window is five points off ends its link for good; returning to the tile
    // doesn't bring it back.
    right.frame = rightTile.offsetBy(5, 0);
    EXPECT_FALSE(arranger.linkedGroup(left, leftTile));
    right.frame = rightTile;
    EXPECT_FALSE(arranger.linkedGroup(left, leftTile));
}

} // namespace
} // namespace kestrun
