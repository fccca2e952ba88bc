#include "ui/kit/windows/Panel.h"

#include "support/ui/UITest.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/PanelDragHandle.h"
#include "ui/kit/windows/ToolkitSpace.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace kestrun {
namespace {

struct Panels : UITest {
    PanelPtr<> open(Panel::Options options, Rect frame = {100, 100, 300, 200}) {
        auto opened = makePanel(ui, std::move(options));
        opened->setLayout(Stack::column(0));
        opened->setFrame(frame);
        opened->present();
        Widgets::settle();
        return opened;
    }

    template <typename T>
    T* add(T* widget) {
        panel->layout()->addWidget(widget);
        Widgets::settle();
        return widget;
    }

    int opacityAtCenter() const { return panel->grab().toImage().pixelColor(150, 100).alpha(); }

    PanelPtr<> panel = open({"sample", PanelLevel::floating, 16});
};

TEST_F(Panels, TakeTheKeyboardWithoutActivatingTheProgram) {
    const auto handle = panel->winId();
    EXPECT_EQ(desktop.ownWindows.roles[handle], "sample");
    EXPECT_TRUE(desktop.ownWindows.onAllDesktops.contains(handle));
    EXPECT_TRUE(desktop.ownWindows.isNonActivating(handle));
    EXPECT_TRUE(panel->isKey());

    const auto guide = open({"guide", PanelLevel::normal, 16});
    EXPECT_FALSE(desktop.ownWindows.isNonActivating(guide->winId()));
}

TEST_F(Panels, ResignKeyOnlyWhenTheKeyboardGoesElsewhere) {
    int resignations = 0;
    const auto watch = panel->resignedKey.connect([&] { ++resignations; });
    Menus::popUp(*panel, {10, 10}, [](QMenu& menu) { Menus::add(menu, "Item", [] {}); });
    ASSERT_NE(Widgets::openMenu(), nullptr);
    EXPECT_TRUE(panel->isKey());
    Widgets::openMenu()->close();
    panel->hide();
    panel->present();
    Widgets::settle();
    EXPECT_EQ(resignations, 0);

    User::focusElsewhere();
    EXPECT_EQ(resignations, 1);
    EXPECT_FALSE(panel->isKey());
}

TEST_F(Panels, AScreenCoverHasThePanelsGivenTheKeyboardResignFirstEvenBeforeTheyHeardOfIt) {
    const auto palette = makePanel(ui, Panel::Options{"palette", PanelLevel::floating, 16});
    int resignations = 0;
    const auto watch = palette->resignedKey.connect([&] { ++resignations; });
    palette->present();
    // Before the event loop has told the palette that it has the keyboard.
    const auto cover = makePanel(ui, Panel::Options{"cover", PanelLevel::screenCover, 0});
    cover->present();
    EXPECT_EQ(resignations, 1);
}

TEST_F(Panels, OfferEachKeyOnceBeforeTheFocusedControl) {
    auto* field = add(new QLineEdit);
    EXPECT_FALSE(panel->isEditingText());
    User::click(field);
    EXPECT_TRUE(panel->isEditingText());

    std::vector<int> offered;
    panel->keyHandler = [&](const QKeyEvent& event) {
        return offered.emplace_back(event.key()) == Qt::Key_B;
    };
    int cancellations = 0;
    const auto watch = panel->cancelled.connect([&] { ++cancellations; });
    User::type(field, "ab");
    User::key(field, Qt::Key_Escape);
    EXPECT_EQ(offered, (std::vector<int>{Qt::Key_A, Qt::Key_B, Qt::Key_Escape}));
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(cancellations, 1);
}

TEST_F(Panels, CanBeDroppedByTheirOwnButton) {
    const QPointer<QWidget> window(panel.get());
    User::click(add(new Button("Close", [&] {
        panel.reset();
        EXPECT_FALSE(window->isVisible());
    })));
    EXPECT_TRUE(window.isNull());
}

TEST_F(Panels, MoveByTheirHandleAndReportOnlyTheUsersMoves) {
    int moves = 0;
    int doubleClicks = 0;
    const auto watch = panel->moved.connect([&] { ++moves; });
    auto* title = new Label("Title");
    add(new PanelDragHandle(Stack::row(0, {title}), [&] { ++doubleClicks; }));

    panel->setFrame({50.5, 60, 300, 200});
    User::doubleClick(title);
    EXPECT_EQ(panel->frame(), (Rect{50.5, 60, 300, 200}));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(moves, 0);

    panel->setFrame({50, 60, 300, 200});
    User::drag(title, {5, 5}, {45, 25});
    User::moveTo(title);
    EXPECT_EQ(panel->frame(), (Rect{90, 80, 300, 200}));
    EXPECT_GT(moves, 0);
}

TEST_F(Panels, StayWithinAFrameWhoseEdgesFallBetweenPoints) {
    // 1366 by 768 pixels at 1.5 pixels a point, with docks of 32 pixels along the top and the bottom.
    const Rect visible{0, 32 / 1.5, 1366 / 1.5, 704 / 1.5};
    struct Case {
        Rect frame;
        QRect expected;
    };
    const Case cases[] = {
        {visible, {0, 22, 910, 468}},
        {{10.5, 20.25, 300, 200}, {11, 20, 300, 200}},
        {{-0.4, 0, 99.2, 50}, {0, 0, 98, 50}},
    };
    for (const Case& c : cases) {
        panel->setFrame(c.frame);
        EXPECT_EQ(panel->geometry(), c.expected) << &c - cases;
        EXPECT_EQ(panel->frame(), c.frame) << &c - cases;
    }
}

TEST(ToolkitSpace, WholePointsKeepAWindowsPixelsWithinItsSpan) {
    struct Case {
        double start, length, origin, scale;
        std::pair<int, int> expected;
    };
    const Case cases[] = {
        {0, 480, 0, 1.5, {0, 480}},
        // A menu against a dock at 720 pixels: 52.5 and 667.5 pixels would each be rounded up.
        {35, 445, 0, 1.5, {34, 445}},
        {35, 445, 1920, 1.5, {35, 445}},
        {1955, 445, 1920, 1.5, {1954, 445}},
        {35, 445, 0, 2, {35, 445}},
        // Between a dock of 31 pixels and one that begins at 720.
        {31 / 1.5, 720 / 1.5 - 31 / 1.5, 0, 1.5, {21, 458}},
        {0, 736 / 1.5, 0, 1.5, {0, 490}},
    };
    for (const Case& c : cases) {
        const auto [first, size] = ToolkitSpace::wholePoints(c.start, c.length, c.origin, c.scale);
        EXPECT_EQ(std::pair(first, size), c.expected) << &c - cases;
        // As Qt turns a window's geometry into pixels.
        const int end = qRound((first - c.origin) * c.scale) + qRound(size * c.scale);
        EXPECT_LE(end, std::floor((c.start + c.length - c.origin) * c.scale + 1e-6)) << &c - cases;
    }
}

TEST_F(Panels, KnowTheirFittingSizeStraightAfterARebuild) {
    auto* rows = Stack::column(0);
    add(Stack::widget(Stack::column(0, {Stack::widget(rows)})));
    for (const int count : {3, 1}) {
        Stack::clear(rows);
        for (int row = 0; row < count; ++row) rows->addWidget(new Button("Row", {}));
        EXPECT_EQ(panel->fittingSize().height, 28 * count);
    }
}

TEST_F(Panels, FollowTheAppearanceAndAreSolidAndShapedWithoutACompositor) {
    desktop.ownWindows.setBlur(true);
    settings.setPanelBackground(PanelBackground::translucent);
    settings.setPanelTranslucency(0);
    const int least = opacityAtCenter();
    settings.setPanelTranslucency(1);
    EXPECT_LT(opacityAtCenter(), least - 15);
    EXPECT_TRUE(panel->mask().isEmpty());

    desktop.ownWindows.setCompositor(false);
    EXPECT_EQ(opacityAtCenter(), 255);
    EXPECT_TRUE(panel->mask().contains(QPoint(0, 100)));
    for (const QPoint corner : {QPoint(2, 2), {297, 2}, {2, 197}, {297, 197}})
        EXPECT_FALSE(panel->mask().contains(corner));
}

TEST_F(Panels, AskForTheBlurBehindTheirShapeOnlyWhileTranslucentWhereTheDesktopBlurs) {
    const auto overlay = open({"overlay", PanelLevel::status}, {0, 0, 800, 600});
    overlay->setBlurShape(QRect(10, 20, 30, 40));
    const auto blurred = [&](const Panel& window) {
        QRegion region;
        for (const Rect& rect : desktop.ownWindows.blurRegions[window.winId()]) region += toQt(rect).toRect();
        return region;
    };
    struct Case {
        PanelBackground background;
        bool compositor, blur, isBlurred;
    };
    for (const auto [background, compositor, blur, isBlurred] : {
             Case{PanelBackground::automatic, true, true, true},
             {PanelBackground::translucent, true, true, true},
             {PanelBackground::opaque, true, true, false},
             {PanelBackground::translucent, true, false, false},
             {PanelBackground::translucent, false, true, false},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(background) << compositor << blur);
        settings.setPanelBackground(background);
        desktop.ownWindows.setCompositor(compositor);
        desktop.ownWindows.setBlur(blur);
        EXPECT_EQ(panel->backdrop(), !compositor ? Backdrop::none
                                     : blur      ? Backdrop::blurred
                                                 : Backdrop::sharp);
        if (!isBlurred) {
            EXPECT_TRUE(blurred(*panel).isEmpty());
            EXPECT_TRUE(blurred(*overlay).isEmpty());
            continue;
        }
        // Rounded like the panel, so that no blur shows beyond its corners.
        EXPECT_EQ(blurred(*panel).boundingRect(), QRect(0, 0, 300, 200));
        for (const QPoint corner : {QPoint(1, 1), {298, 1}, {1, 198}, {298, 198}})
            EXPECT_FALSE(blurred(*panel).contains(corner));
        EXPECT_EQ(blurred(*overlay), QRegion(10, 20, 30, 40));
    }
}

// Text behind that shows through sharp would mingle with the panel's own, and with a hundredth of it showing,
// it could be read.
TEST_F(Panels, LetTooLittleThroughToReadTextBehindAtAnyTranslucencyWhereNothingBlurs) {
    settings.setPanelBackground(PanelBackground::translucent);
    for (const double translucency : {0., 0.5, 1.}) {
        settings.setPanelTranslucency(translucency);
        EXPECT_GE(opacityAtCenter(), 253) << translucency;
    }
    desktop.ownWindows.setBlur(true);
    EXPECT_LT(opacityAtCenter(), 200);
}

TEST_F(Panels, AnOverlayShowsOnlyItsShapeWithoutACompositor) {
    const auto overlay = open({"overlay", PanelLevel::status}, {0, 0, 800, 600});
    overlay->setOpaqueShape({});
    EXPECT_TRUE(overlay->mask().isEmpty()) << "no mask while it can blend";
    desktop.ownWindows.setCompositor(false);
    EXPECT_FALSE(overlay->mask().isEmpty());
    EXPECT_FALSE(overlay->mask().intersects(overlay->rect()));
    overlay->setOpaqueShape(QRect(10, 10, 20, 20));
    EXPECT_EQ(overlay->mask(), QRegion(10, 10, 20, 20));
}

TEST_F(Panels, AnOverlayMakesWayForAPopUp) {
    const auto overlay = open({"overlay", PanelLevel::status}, {0, 25, 800, 600});
    auto palette = open({"palette", PanelLevel::popUp, 14});
    EXPECT_FALSE(overlay->mask().contains(QPoint(200, 80)));
    EXPECT_TRUE(overlay->mask().contains(QPoint(200, 70)));
    palette.reset();
    EXPECT_TRUE(overlay->mask().isEmpty());
}

} // namespace
} // namespace kestrun
