/*
 * Opens the small palette for a fake window, moves and clicks at points of the palette, and checks
 * where the window goes, what the preview overlay shows and what is reported. toggle() opens the
 * palette around the pointer or closes it, so a test sets desktop.screens.mouse first when the
 * place matters. Outcomes land in one list, and the callback that collects them checks that the
 * palette has closed by then. Presses through User reach the palette itself, while those through
 * desktop.input are overheard from the desktop and can close it.
 */
#include "support/ui/UITest.h"
#include "ui/drag/ShownOverlay.h"
#include "ui/drag/palette/MiniPaletteController.h"
#include "ui/drag/palette/PaletteCard.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect home{100, 100, 600, 400};
constexpr Rect leftHalf{8, 33, 708, 859};
constexpr Rect rightHalf{724, 33, 708, 859};

// Points of the palette
constexpr QPoint leftHalfTile{40, 52};
// Counted from the palette's top left corner at full size; a palette drawn smaller needs them
// scaled.
constexpr QPoint rightHalfTile{94, 52};
constexpr QPoint firstCell{320, 45};
constexpr QPoint margin{150, 8};

struct MiniPalette : UITest {
    MiniPalette() {
        palette.report = [this](const Arranger::Outcome& outcome) {
            EXPECT_EQ(view(), nullptr) << "the palette closes before anything is reported";
            outcomes.push_back(outcome);
        };
    }

    // Null when no palette is open, as the cast of a null pointer gives null.
    static MiniPaletteView* view() { return dynamic_cast<MiniPaletteView*>(Widgets::window("mini-palette")); }

    /// The footer's two texts.
    static std::pair<std::string, std::string> footer() {
        // Builds a card from the view's content to get at the texts. The palette must be open, or
        // there is no view to ask.
        const auto& content = view()->content().value();
        const PaletteCard card{content.session, true, {}, content.placementSize};
        return {card.footerLabel(), card.footerHint()};
    }

    void addFavorite(std::string name, PlacementFavorite::Placement placement) {
        auto favorites = settings.favorites();
        favorites.push_back({Uuid::random(), std::move(name), placement});
        settings.setFavorites(favorites);
    }

    void addWorkspace(std::string name) {
        engine.workspaces.add({.id = Uuid::random(), .name = std::move(name)});
    }

    FakeWindow& window = desktop.addWindow("Editor", home);
    std::vector<Arranger::Outcome> outcomes;
    // Declared last, so it is destroyed first, while the outcomes its callback writes to still
    // exist.
    MiniPaletteController palette{ui, desktop.input, arranger, settings, engine.workspaces};
};

TEST_F(MiniPalette, OpensAroundThePointerAndInsideTheScreen) {
    const auto frameAt = [this](Point pointer) {
        desktop.screens.mouse = pointer;
        palette.toggle();
        const Rect frame = view()->frame();
        palette.toggle();
        return frame;
    };
    // Centred on the pointer: 720 − 720 / 2 = 360 and 450 − 192 / 2 = 354. Near the corner it
    // stays 12 inside the screen: 1440 − 12 − 720 = 708.
    EXPECT_EQ(frameAt({720, 450}), (Rect{360, 354, 720, 192}));
    EXPECT_EQ(frameAt({1430, 890}), (Rect{708, 696, 720, 192}));

    for (int i = 0; i < 10; ++i) addFavorite("Left", GridSlot{{2, 1}});
    addWorkspace("Work");
    addWorkspace("Play");
    EXPECT_EQ(frameAt({720, 450}), (Rect{360, 313, 720, 274}));

    desktop.screens.set({{"small", {0, 0, 640, 480}, {0, 0, 640, 480}}});
    // The width is cut to 640 − 2 × 12 = 616, and the height shrinks in proportion: 274 × 616 /
    // 720 = 234.
    EXPECT_EQ(frameAt({600, 10}), (Rect{12, 12, 616, 234}));
}

TEST_F(MiniPalette, OnADisplayTooSmallForItIsDrawnSmallerAndStillHitsWhatItShows) {
    // 1280 by 720 pixels at two pixels a point, less a dock of 32 pixels along the bottom.
    desktop.screens.set({{"scaled", {0, 0, 640, 360}, {0, 0, 640, 344}}});
    desktop.screens.mouse = {320, 170};
    window.frame = home;
    palette.toggle();
    EXPECT_EQ(view()->frame(), (Rect{12, 88, 616, 164}));
    constexpr double scale = 616.0 / 720;
    // Turns a point of the full-size palette into one of the palette as drawn: (94, 52) becomes
    // (80, 44).
    const auto shown = [scale](QPoint point) { return (QPointF(point) * scale).toPoint(); };
    User::click(view(), {}, shown(rightHalfTile));
    EXPECT_EQ(window.frame, (Rect{324, 8, 308, 328}));
    EXPECT_THAT(outcomes, ElementsAre(Arranger::Arranged{1}));
}

TEST_F(MiniPalette, SaysWhyItCannotOpen) {
    window.fullScreen = true;
    palette.toggle();
    window.fullScreen = false;
    window.subrole = "AXFloatingWindow";
    palette.toggle();
    // The subrole still rules the window out, so this also shows that the missing permission is
    // reported first.
    desktop.trusted = false;
    palette.toggle();
    EXPECT_THAT(outcomes, ElementsAre(Arranger::NoWindow{}, Arranger::NoWindow{}, Arranger::NotTrusted{}));
}

TEST_F(MiniPalette, PlacesWhatIsUnderTheRelease) {
    struct Case {
        QPoint press;
        QPoint release;
        Rect expected;
    };
    // The release decides, wherever the press was: a tile under it wins over a range begun in the
    // grid. The third drag covers 3 of 6 columns and all 4 rows, which is the left half. The last
    // case keeps the window's size and centres it: (1440 − 600) / 2 = 420.
    const Case cases[] = {
        {leftHalfTile, leftHalfTile, leftHalf},
        {{14, 52}, rightHalfTile, rightHalf},
        {firstCell, {390, 149}, leftHalf},
        {firstCell, rightHalfTile, rightHalf},
        {{256, 128}, {256, 128}, {420, 263, 600, 400}},
    };
    for (const Case& c : cases) {
        // The case that keeps the size needs the window as it was at first, not as the case before
        // left it.
        window.frame = home;
        outcomes.clear();
        palette.toggle();
        User::drag(view(), c.press, c.release);
        EXPECT_EQ(window.frame, c.expected) << "case " << &c - cases;
        EXPECT_THAT(outcomes, ElementsAre(Arranger::Arranged{1}));
        EXPECT_FALSE(showsOverlay());
    }
}

TEST_F(MiniPalette, PreviewsAndNamesTheChoice) {
    palette.toggle();
    User::moveTo(view(), rightHalfTile);
    EXPECT_EQ(
        shownOverlay(),
        (OverlayContent{.shadowedCard = view()->frame(), .previewRect = rightHalf, .showsLabel = false}));
    EXPECT_THAT(footer(), testing::Pair("Right Half  ·  708×859 pt", "Click to place  ·  Drag for range"));

    User::press(view(), firstCell);
    User::moveTo(view(), QPoint(390, 140));
    EXPECT_THAT(footer(), testing::Pair("3 × 4 cells  ·  708×859 pt", "Release to place"));

    // Letting go over the margin drops the range: nothing is placed, and the palette stays open
    // for another try.
    User::release(view(), margin);
    EXPECT_THAT(footer(), testing::Pair("", "Click a layout  ·  Drag margin to move  ·  Esc to close"));
    EXPECT_EQ(shownOverlay().previewRect, std::nullopt);
    EXPECT_EQ(window.writes, 0);
}

TEST_F(MiniPalette, TheGridButtonsChangeTheDragGridWithinItsLimits) {
    // Each grid is the state after its click, so the order matters. The repeated clicks run into
    // the limits, 12 columns at most and 2 rows at least.
    const std::pair<QPoint, GridSize> clicks[] = {
        {{420, 20}, {12, 3}}, {{420, 20}, {12, 3}}, {{464, 20}, {12, 2}},
        {{464, 20}, {12, 2}}, {{377, 12}, {11, 2}}, {{500, 20}, {11, 3}},
    };
    settings.setDragGrid({11, 3});
    palette.toggle();
    for (const auto& [point, grid] : clicks) {
        User::click(view(), {}, point);
        EXPECT_EQ(settings.dragGrid(), grid);
        EXPECT_EQ(view()->content()->session.layout.grid, grid);
    }
}

TEST_F(MiniPalette, ListsSixFavoritesForOneWindowAndTheWorkspaces) {
    addFavorite("All windows", TileArrangement::automatic);
    addFavorite("Right", GridSlot{{2, 1}, {1, 0}, {1, 0}});
    // With "Right" these make seven for a single window, one more than the list takes. "All
    // windows" isn't listed, so "Right" is in the first row.
    for (int i = 0; i < 6; ++i) addFavorite("Third", PlacementFavorite::Preset{PresetCommand::left, 1});
    addWorkspace("Work");
    addWorkspace("Play");
    std::vector<std::string> restored;
    palette.onRestoreWorkspace = [&](const Workspace& workspace) { restored.push_back(workspace.name); };

    palette.toggle();
    User::moveTo(view(), QPoint(600, 40));
    EXPECT_EQ(shownOverlay().previewRect, rightHalf);
    for (const int seventhRowOrWorkspace : {185, 240}) {
        User::moveTo(view(), QPoint(600, seventhRowOrWorkspace));
        EXPECT_EQ(shownOverlay().previewRect, std::nullopt);
    }
    User::click(view(), {}, QPoint(600, 240));
    EXPECT_THAT(restored, ElementsAre("Play"));
    EXPECT_EQ(view(), nullptr);

    palette.toggle();
    // The sixth row, just above where y = 185 found nothing. A third of the width is (1440 − 4 ×
    // 8) / 3 = 469.
    User::click(view(), {}, QPoint(600, 179));
    EXPECT_EQ(window.frame, (Rect{8, 33, 469, 859}));
}

TEST_F(MiniPalette, IgnoresAWorkspaceThatWasDeletedMeanwhile) {
    addWorkspace("Work");
    palette.onRestoreWorkspace = [](const Workspace&) { ADD_FAILURE(); };
    palette.toggle();
    engine.workspaces.remove(engine.workspaces.workspaces()[0].id);
    User::click(view(), {}, QPoint(600, 100));
    EXPECT_NE(view(), nullptr);
}

TEST_F(MiniPalette, MovesByItsMarginAndThenPlacesOnTheScreenItIsOn) {
    desktop.screens.addSecondary();
    palette.toggle();
    User::drag(view(), margin, margin + QPoint(1400, 50));
    // Moved from (360, 354) by (1400, 50), onto the second screen, which starts at x = 1440.
    EXPECT_EQ(view()->frame(), (Rect{1760, 404, 720, 192}));
    EXPECT_EQ(view()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_THAT(outcomes, IsEmpty());

    User::click(view(), {}, leftHalfTile);
    EXPECT_EQ(window.frame, (Rect{1448, 8, 948, 1064}));
}

TEST_F(MiniPalette, CastsAShadowThatFollowsItWhereACompositorBlends) {
    // The painted overlay, in the desktop's coordinates.
    const auto darkness = [](Point point) {
        const QImage picture = overlayView().grab().toImage();
        const Rect frame = overlayView().frame();
        // The picture starts at the overlay's corner, so its origin is taken off a desktop point.
        return qAlpha(picture.pixel(qRound(point.x - frame.x), qRound(point.y - frame.y)));
    };
    palette.toggle();
    User::moveTo(view(), margin);
    const Rect card = view()->frame();
    EXPECT_EQ(shownOverlay(), (OverlayContent{.shadowedCard = card, .showsLabel = false}));
    EXPECT_GT(darkness({card.midX(), card.maxY() + 6}), 20);
    EXPECT_GT(darkness({card.maxX() + 4, card.midY()}), 10);
    EXPECT_EQ(darkness({card.midX(), card.maxY() + 40}), 0);

    User::drag(view(), margin, margin + QPoint(-200, -100));
    EXPECT_EQ(shownOverlay().shadowedCard, view()->frame());
    palette.toggle();

    desktop.ownWindows.setCompositor(false);
    palette.toggle();
    User::moveTo(view(), margin);
    // Without blending there is no shadow, and over the margin there is no preview either, so the
    // overlay has nothing to show.
    EXPECT_FALSE(showsOverlay());
    User::moveTo(view(), rightHalfTile);
    EXPECT_EQ(shownOverlay(), (OverlayContent{.previewRect = rightHalf, .showsLabel = false}));
}

TEST_F(MiniPalette, HidesWhatIsBehindAtLeastAsWellAsThePanels) {
    settings.setPanelBackground(PanelBackground::translucent);
    settings.setPanelTranslucency(1);
    const auto opacity = [&] {
        palette.toggle();
        const int alpha = qAlpha(view()->grab().toImage().pixel(margin));
        palette.toggle();
        return alpha;
    };
    EXPECT_GE(opacity(), 253);
    desktop.ownWindows.setBlur(true);
    EXPECT_LT(opacity(), 200);
}

TEST_F(MiniPalette, EveryWayOfClosingLeavesNothingBehind) {
    const std::function<void()> ways[] = {
        [&] { User::key(view(), Qt::Key_Escape); },
        [&] { palette.toggle(); },
        [&] { User::focusElsewhere(); },
        [&] {
            desktop.input.mouseDown({5, 5});
        },
    };
    for (const auto& close : ways) {
        desktop.screens.mouse = {720, 450};
        palette.toggle();
        // Presses in the middle of the palette, which has opened around this point, and then
        // allows the 0.1 seconds in which an outside press would close it.
        desktop.input.mouseDown({720, 450});
        desktop.advance(0.1);
        ASSERT_NE(view(), nullptr) << "a click on the palette is not an outside click";
        ASSERT_TRUE(showsOverlay());
        close();
        desktop.advance(0.1);
        EXPECT_EQ(view(), nullptr) << "way " << &close - ways;
        EXPECT_FALSE(showsOverlay());
        EXPECT_FALSE(desktop.input.isMonitored());
    }
    EXPECT_EQ(window.writes, 0);
}

TEST_F(MiniPalette, APressThatIsOverheardLateIsNotAnOutsideClick) {
    palette.toggle();
    desktop.input.mouseDown({5, 5});
    // Comes before the outside press has been acted on and keeps the palette open; the second that
    // follows is far longer than the 0.1 seconds in which an outside press closes it.
    User::press(view(), margin);
    desktop.advance(1);
    ASSERT_NE(view(), nullptr);
    User::release(view(), margin);
}

TEST_F(MiniPalette, ClosingDuringAMoveEndsTheMove) {
    palette.toggle();
    User::press(view(), margin);
    EXPECT_EQ(view()->cursor().shape(), Qt::ClosedHandCursor);
    User::key(view(), Qt::Key_Escape);
    palette.toggle();
    EXPECT_EQ(view()->cursor().shape(), Qt::ArrowCursor);
    // This release belongs to the press before the closing, so it must not choose the tile in the
    // new palette.
    User::release(view(), leftHalfTile);
    EXPECT_EQ(window.writes, 0);
    User::click(view(), {}, leftHalfTile);
    EXPECT_EQ(window.frame, leftHalf);
}

TEST_F(MiniPalette, PaintsInEveryLanguageAndAppearance) {
    const auto hovering = [this](QPoint point) {
        // The palette's corner is put at (100, 100) below, so the pointer lies over the given
        // point of it.
        desktop.screens.mouse = {100.0 + point.x(), 100.0 + point.y()};
        palette.open(window, FakeScreens::primary(), {100, 100});
        return view();
    };
    snapshot("mini-palette-empty", [&] { return hovering(margin); });

    settings.setDragGrid({12, 2});
    addFavorite("Left half", GridSlot{{2, 1}});
    addFavorite("A name that is far too long for its row",
                PlacementFavorite::Preset{PresetCommand::center, 0});
    addFavorite("右の 3 分の 1", PlacementFavorite::Preset{PresetCommand::right, 1});
    addWorkspace("Writing");
    addWorkspace("開発");
    snapshot("mini-palette-lists", [&] { return hovering({600, 70}); });
    snapshot("mini-palette-preset", [&] { return hovering({202, 128}); });
}

} // namespace
} // namespace kestrun
