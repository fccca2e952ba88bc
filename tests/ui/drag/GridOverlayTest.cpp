/*
 * Shows zones, previews and palettes in the overlay of a fake primary screen and judges the result
 * by its pixels, by the regions it was asked to repaint, and by its mask and blur regions. show()
 * runs the queued events, so painting is done before a test looks. Settings and the desktop's
 * abilities also change while the overlay is up, and it has to follow without another show().
 */
#include "ui/drag/overlay/GridOverlay.h"

#include "support/ui/UITest.h"
#include "ui/drag/ShownOverlay.h"
#include "ui/drag/overlay/LargeSurface.h"

#include <QPaintEvent>
#include <QPainter>

namespace kestrun {
namespace {

// In desktop coordinates. The overlay starts at the top of the visible frame, 25 lower, so a point
// in its picture or mask has a y smaller by 25: the label in the middle of the right half is at 33
// + 859 / 2 − 25 = 437.
constexpr Rect leftHalf{8, 33, 708, 859};
constexpr Rect rightHalf{724, 33, 708, 859};

/// Adds up what a widget is asked to paint.
struct PaintWatch : QObject {
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }

    // Collects regions until a test resets them, and returns false so that the widget still
    // paints.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion painted;
};

struct Overlay : UITest {
    void show(const OverlayContent& content) {
        overlay.show(FakeScreens::primary(), content);
        Widgets::settle();
    }

    static OverlayContent zones(const Rect& preview, std::optional<std::string> caption = {}) {
        return {.zones = {leftHalf, rightHalf}, .previewRect = preview, .caption = std::move(caption)};
    }

    static OverlayContent palette(Point pointer, std::optional<Rect> preview) {
        // The palette starts at (400, 300), so the pointer (440, 350) is at (40, 50) in it, and
        // (0, 0) is outside.
        DragPaletteSession session(DragPaletteLayout({6, 4}), {400, 300, 524, 192});
        session.update(pointer);
        return {.previewRect = preview, .session = session};
    }

    GridOverlay overlay{ui};
};

TEST_F(Overlay, PaintsNothingWhenNothingChangedAndLittleWhenLittleDid) {
    show(zones({8, 33, 900, 600}));
    PaintWatch watch(overlayView());
    show(zones({8, 33, 900, 600}));
    EXPECT_TRUE(watch.painted.isEmpty());

    // The preview's right edge goes from 908 to 1008, so x = 950 changes, while 100 stays inside
    // it and 1200 outside.
    show(zones({8, 33, 1000, 600}));
    EXPECT_TRUE(watch.painted.contains(QPoint(950, 100)));
    EXPECT_FALSE(watch.painted.contains(QPoint(100, 100)));
    EXPECT_FALSE(watch.painted.contains(QPoint(1200, 100)));
}

TEST_F(Overlay, PartialRepaintsLeaveNoTraces) {
    const OverlayContent steps[] = {
        zones(leftHalf),
        zones(rightHalf),
        zones({8, 33, 100, 100}, "1 × 1"),
        zones({8, 33, 900, 600}, "12 × 8"),
        zones({300, 33, 608, 600}, "2 × 8"),
        palette({0, 0}, std::nullopt),
        palette({440, 350}, leftHalf),
        palette({750, 350}, Rect{248, 33, 230, 208}),
        palette({0, 0}, std::nullopt),
    };
    show({});
    PaintWatch watch(overlayView());
    QImage onScreen = overlayView().grab().toImage();
    for (const auto& content : steps) {
        watch.painted = {};
        show(content);
        QPainter patch(&onScreen);
        // Only what was asked to be repainted gets fresh pixels, so a change that went without a
        // repaint shows up as a difference. Set before the grab below, which paints the whole
        // widget and so adds to the watched region.
        patch.setClipRegion(watch.painted);
        // Replaces the old pixels, alpha included; blending would let them show through.
        patch.setCompositionMode(QPainter::CompositionMode_Source);
        const QImage whole = overlayView().grab().toImage();
        patch.drawImage(overlayView().rect(), whole);
        EXPECT_TRUE(onScreen == whole) << "step " << &content - steps;
    }
}

TEST(LargeSurface, LooksLikeTheSurfaceItStandsFor) {
    const Surface look{10, Color::black.opacity(0.13), Color::white.opacity(0.75), 1.5};
    const Rect rect{4, 6, 60, 40};
    for (const double scale : {1.0, 1.5, 2.0}) {
        const auto picture = [scale](const auto& surface, const Rect& frame) {
            QImage image(QSize(70, 50) * scale, QImage::Format_RGB32);
            // Lets both surfaces paint in the same coordinates at each scale; at 1.5 the image has
            // 105×75 pixels.
            image.setDevicePixelRatio(scale);
            image.fill(Qt::gray);
            QPainter painter(&image);
            surface.paint(painter, frame);
            return image;
        };
        const QImage expected = picture(look, rect);
        const QImage actual = picture(LargeSurface(look, scale), rect);
        int worst = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                worst = std::max(worst, std::abs(qGray(actual.pixel(x, y)) - qGray(expected.pixel(x, y))));
        EXPECT_LE(worst, 3) << scale;
    }
}

TEST_F(Overlay, TintsTheDesktopOrWithoutACompositorLeavesItUncovered) {
    const QPoint inZone(200, 200);
    const QPoint inPreview(1000, 200);
    show(zones(rightHalf));
    const QImage picture = overlayView().grab().toImage();
    EXPECT_NEAR(picture.pixelColor(inZone).alphaF(), 0.13, 0.01);
    // The preview's tint of 0.18 lies over the zone's 0.13, so 0.87 × 0.82 = 0.71 of the desktop
    // shows through and 0.29 is covered.
    EXPECT_NEAR(picture.pixelColor(inPreview).alphaF(), 1 - 0.87 * 0.82, 0.01);

    desktop.ownWindows.setCompositor(false);
    // Without blending, the edges and the label stay, and the insides of the zones are cut out of
    // the window's shape.
    const QRegion shape = overlayView().mask();
    for (const QPoint uncovered : {inZone, inPreview, QPoint(2, 2)}) EXPECT_FALSE(shape.contains(uncovered));
    for (const QPoint edgeOrLabel : {QPoint(8, 200), QPoint(726, 200), QPoint(1078, 437)})
        EXPECT_TRUE(shape.contains(edgeOrLabel));
}

// The label lies on the desktop as the panels do, and terminal text behind it must not run into its words.
TEST_F(Overlay, ItsLabelHidesWhatIsBehindAtLeastAsWellAsThePanels) {
    // In the plate's padding above the words, in the middle of the right half.
    const QPoint onLabel(1078, 422);
    const auto opacity = [&] { return overlayView().grab().toImage().pixelColor(onLabel).alpha(); };
    const auto blurred = [&] {
        QRegion region;
        for (const Rect& rect : desktop.ownWindows.blurRegions[overlayView().winId()])
            region += toQt(rect).toRect();
        return region;
    };
    settings.setPanelBackground(PanelBackground::translucent);
    show(zones(rightHalf));
    for (const double translucency : {0., 0.5, 1.}) {
        settings.setPanelTranslucency(translucency);
        EXPECT_GE(opacity(), 253) << translucency;
    }
    EXPECT_FALSE(blurred().contains(onLabel));

    // Where the desktop blurs, it is blurred behind the label, which may then let some colour through: a
    // quarter, over the tints of the zone and the preview.
    desktop.ownWindows.setBlur(true);
    // 0.87 × 0.82 × 0.24 = 0.17 is let through, so about 211 is expected.
    EXPECT_NEAR(opacity(), 255 * (1 - 0.87 * 0.82 * 0.24), 2);
    EXPECT_TRUE(blurred().contains(onLabel));
    EXPECT_FALSE(blurred().contains(QPoint(1000, 200)));
    settings.setPanelBackground(PanelBackground::opaque);
    EXPECT_EQ(opacity(), 255);
}

TEST_F(Overlay, PaintsInEveryLanguageAndAppearance) {
    const auto shown = [this](const OverlayContent& content) {
        show(content);
        return &overlayView();
    };
    snapshot("overlay-zones", [&] { return shown(zones(rightHalf)); });
    snapshot("overlay-palette", [&] { return shown(palette({440, 350}, leftHalf)); });
}

} // namespace
} // namespace kestrun
