#include "ui/settings/SettingsWindowTest.h"

#include "engine/stores/PanelAppearance.h"
#include "support/ui/ScaledScreens.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/controls/PopUpPicker.h"
#include "ui/kit/controls/SegmentedControl.h"
#include "ui/kit/controls/Switch.h"
#include "ui/kit/links/UpdateController.h"
#include "ui/kit/look/Color.h"
#include "ui/kit/look/PanelBackgroundView.h"
#include "ui/settings/pages/AppearanceSample.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

namespace kestrun {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct FakeUpdates final : UpdateController {
    bool automatic = true;

    void checkForUpdates() override {}
    bool canCheckForUpdates() const override { return true; }
    bool automaticallyChecksForUpdates() const override { return automatic; }
    void setAutomaticallyChecksForUpdates(bool on) override { automatic = on; }
};

struct SettingsPanel : SettingsWindowTest {
    /// The control in the row with this title.
    template <typename Control>
    Control* control(std::string_view title) const {
        return Widgets::all<Control>(find(title)->parentWidget()).at(0);
    }

    void pick(std::string_view title, std::string_view choice) const {
        auto* picker = control<PopUpPicker>(title);
        User::click(picker);
        auto* list = picker->view();
        list->setCurrentIndex(list->model()->index(picker->findText(toQt(choice)), 0));
        User::key(list, Qt::Key_Return);
    }

    FakeUpdates updates;
};

TEST_F(SettingsPanel, ReopensOnTheLastSectionUnlessAskedForAnother) {
    controller.show();
    EXPECT_EQ(window()->size(), QSize(984, 720));
    EXPECT_THAT(texts(), Contains("Launch at Login"));

    User::click(find("Tiling"));
    User::key(window(), Qt::Key_Escape);
    ASSERT_EQ(window(), nullptr);
    controller.show();
    EXPECT_THAT(texts(), Contains("Linked Resize"));

    const QPointer<QWidget> open = window();
    User::key(window(), Qt::Key_Tab);
    ASSERT_NE(window()->focusWidget(), window());
    controller.show();
    EXPECT_EQ(window()->focusWidget(), window());
    controller.show(SettingsSection::shortcuts);
    EXPECT_THAT(texts(), AllOf(Contains("Reset All"), Not(Contains("Linked Resize"))));
    EXPECT_EQ(window(), open);
}

TEST_F(SettingsPanel, EachSwitchStoresItsOwnSettingAndNoOther) {
    int ruleRefreshes = 0;
    model.onRulesToggled = [&] { ruleRefreshes += settings.rulesEnabled() ? 100 : 1; };
    AppSettings expected = stored();
    for (const auto& [section, title, field] : {
             std::tuple{SettingsSection::tiling, "Linked Resize", &AppSettings::linkedResize},
             {SettingsSection::tiling, "Include Minimized Windows", &AppSettings::includeMinimized},
             {SettingsSection::tiling, "Use Rules", &AppSettings::rulesEnabled},
             {SettingsSection::drag, "Use Drag to Grid", &AppSettings::dragEnabled},
         }) {
        controller.show(section);
        EXPECT_EQ(control<Switch>(title)->isChecked(), expected.*field) << title;
        User::click(control<Switch>(title));
        expected.*field = !(expected.*field);
        EXPECT_EQ(stored(), expected) << title;
    }
    EXPECT_EQ(ruleRefreshes, 1);
}

TEST_F(SettingsPanel, ANewLanguageShowsAtOnceInTheSameWindow) {
    std::vector<std::string> notices;
    model.onLanguageChanged = [&] { notices.push_back(L("ja", "en")); };
    controller.show();
    const QPointer<QWidget> open = window();

    pick("Language", "日本語");
    EXPECT_EQ(stored().language, AppLanguage::japanese);
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"設定", "一般", "見た目", "ログイン時に起動"}),
                               Not(Contains("General"))));
    EXPECT_EQ(window(), open);

    pick("表示言語", "日本語");
    EXPECT_THAT(notices, testing::ElementsAre("ja"));
}

TEST_F(SettingsPanel, ARefusedLoginItemStaysOffAndSaysWhyUntilAChangeSucceeds) {
    const auto* error = "Couldn't change Launch at Login: Read-only file system";
    desktop.loginItem.error = "Read-only file system";
    controller.show();
    User::click(control<Switch>("Launch at Login"));
    EXPECT_FALSE(control<Switch>("Launch at Login")->isChecked());
    controller.close();
    controller.show();
    EXPECT_THAT(texts(), Contains(error));

    desktop.loginItem.error.reset();
    User::click(control<Switch>("Launch at Login"));
    EXPECT_TRUE(desktop.loginItem.enabled);
    EXPECT_THAT(texts(), Not(Contains(error)));
}

TEST_F(SettingsPanel, TheTilingRowOffersWhatTheGuardCanDo) {
    enum { on, turnedOff, offWithoutRecord } tiling = on;
    int settingsOpened = 0;
    model.onCheckSystemTiling = [&] { tiling = turnedOff; };
    model.onRestoreSystemTiling = [&] { tiling = on; };
    model.onOpenTilingSettings = [&] { ++settingsOpened; };
    model.canRestoreSystemTiling = [&] { return tiling == turnedOff; };
    model.systemTilingOffWithoutRecord = [&] { return tiling == offWithoutRecord; };
    controller.show();
    QWidget* restore = find("Turn Back On What Kestrun Turned Off");
    EXPECT_FALSE(restore->isEnabled());

    User::click(find("Check Now…"));
    ASSERT_TRUE(restore->isEnabled());
    User::click(restore);
    EXPECT_FALSE(restore->isEnabled());
    EXPECT_THAT(texts(), Not(Contains("Open System Settings")));

    tiling = offWithoutRecord;
    User::click(find("Check at launch"));
    EXPECT_FALSE(stored().checkSystemTiling);
    User::click(find("Open System Settings"));
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(SettingsPanel, TheUpdateRowNeedsAnUpdateController) {
    const auto* title = "Check for Updates Automatically";
    controller.show();
    EXPECT_THAT(texts(), Not(Contains(title)));

    controller.close();
    model.updater = &updates;
    controller.show();
    User::click(control<Switch>(title));
    EXPECT_FALSE(updates.automatic);
}

TEST_F(SettingsPanel, TheSliderIsOffAndSaysWhyWhilePanelsAreOpaque) {
    controller.show(SettingsSection::appearance);
    const auto* slider = control<QSlider>("Translucency");

    PanelAppearance::shared().setReduceTransparency(true);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_THAT(texts(), Contains("Opaque because “Reduce Transparency” is on in macOS."));

    User::click(find("Translucent"));
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_THAT(texts(), Contains("Move right to see more of what's behind."));

    PanelAppearance::shared().setCanBlend(false);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_THAT(texts(), Contains("Panels are always opaque because no compositor is running."));
    PanelAppearance::shared().setCanBlend(true);

    PanelAppearance::shared().setReduceTransparency(false);
    User::click(find("Opaque"));
    EXPECT_EQ(stored().panelBackground, PanelBackground::opaque);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_THAT(texts(), Contains("Choose Translucent or Automatic to adjust."));
}

TEST_F(SettingsPanel, ThePreviewShowsWhatThePanelsShowOnThisDesktop) {
    settings.setPanelBackground(PanelBackground::translucent);
    controller.show(SettingsSection::appearance);
    QWidget* sample = Widgets::all<AppearanceSample>(window()).at(0);
    const QRect card = Widgets::all<PanelBackgroundView>(sample).at(0)->geometry();
    // How far the card's left margin, clear of its texts and corners and over the window of text behind it,
    // is from the solid colour of a panel.
    const auto seeThrough = [&] {
        Widgets::settle();
        const QImage picture = sample->grab().toImage();
        const QColor solid = Color::windowBackground.resolved();
        int most = 0;
        for (int y = card.top() + 10; y < card.bottom() - 10; ++y)
            for (int x = card.left() + 3; x < card.left() + 14; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                most = std::max({most, std::abs(pixel.red() - solid.red()),
                                 std::abs(pixel.green() - solid.green()),
                                 std::abs(pixel.blue() - solid.blue())});
            }
        return most;
    };
    desktop.ownWindows.setCompositor(false);
    EXPECT_EQ(seeThrough(), 0);
    desktop.ownWindows.setCompositor(true);
    for (const double translucency : {0., 0.5, 1.}) {
        settings.setPanelTranslucency(translucency);
        EXPECT_LE(seeThrough(), 2) << translucency;
    }
    const int sharp = seeThrough();
    EXPECT_GT(sharp, 0);
    desktop.ownWindows.setBlur(true);
    // How much shows depends on the system's monospaced font, which draws the text behind.
    EXPECT_GT(seeThrough(), sharp + 5);
    settings.setPanelBackground(PanelBackground::opaque);
    EXPECT_EQ(seeThrough(), 0);
}

TEST_F(SettingsPanel, TheFileAndThePanelsFollowTheSliderDuringADrag) {
    controller.show(SettingsSection::appearance);
    auto* slider = control<QSlider>("Translucency");
    User::press(slider);
    for (const auto& [x, translucency] : {std::pair{slider->width(), 1.}, {0, 0.}}) {
        User::moveTo(slider, QPoint(x, slider->height() / 2));
        EXPECT_EQ(stored().panelTranslucency, translucency);
        EXPECT_EQ(PanelAppearance::shared().translucency(), translucency);
    }
    User::release(slider);
}

TEST_F(SettingsPanel, AnUnusualGapSelectsNoSegment) {
    settings.setGap(10);
    controller.show(SettingsSection::tiling);
    EXPECT_EQ(control<SegmentedControl>("Gap Between Windows")->selected(), -1);
    User::click(find("24"));
    EXPECT_EQ(stored().gap, 24);
}

TEST_F(SettingsPanel, TheDragRowsStoreTheirChoicesAndAreOffWithTheirSwitch) {
    controller.show(SettingsSection::drag);
    User::click(find("Option (⌥)"));
    pick("Drop Zones", "Three columns");
    EXPECT_EQ(stored().dragModifier, "option");
    EXPECT_EQ(stored().zoneLayout, ZoneLayout::thirds);

    User::click(control<Switch>("Use Drag to Grid"));
    for (const auto* text : {"Option (⌥)", "Three columns", "6 × 4"})
        EXPECT_FALSE(find(text)->isEnabled()) << text;
}

TEST_F(SettingsPanel, AGridSizeSetElsewhereIsListedForAsLongAsItIsInUse) {
    controller.show(SettingsSection::drag);
    settings.setDragGrid({5, 3});
    controller.show();
    const auto* picker = control<PopUpPicker>("Custom Grid Size");
    EXPECT_EQ(picker->currentIndex(), 4);
    EXPECT_EQ(picker->currentText(), "5 × 3");

    pick("Custom Grid Size", "8 × 6");
    EXPECT_EQ(stored().dragGrid, GridSize(8, 6));
    EXPECT_EQ(picker->count(), 4);
}

TEST_F(SettingsPanel, EveryPageHasRoomForItsTexts) {
    model.updater = &updates;
    model.systemTilingOffWithoutRecord = [] { return true; };
    desktop.hotKeys.taken = {Command(PresetCommand::left).defaultShortcut().value()};
    for (const auto section : allCases<SettingsSection>())
        snapshot("settings-" + std::string(rawValue(section)), [&] {
            controller.close();
            controller.show(section);
            EXPECT_THAT(Widgets::cutOffTexts(window()), testing::IsEmpty());
            return window();
        });
}

TEST_F(SettingsPanel, OnAScaledDisplayItFitsAboveTheDockAndTheShortcutsListScrolls) {
    // 1920 by 1080 pixels at 1.5 pixels a point, less a dock of 32 pixels along the bottom.
    desktop.screens.set({{"scaled", {0, 0, 1280, 720}, {0, 0, 1280, 1048 / 1.5}}});
    desktop.screens.mouse = {640, 360};
    for (const auto section : allCases<SettingsSection>())
        snapshot("settings-scaled-" + std::string(rawValue(section)), [&] {
            controller.close();
            controller.show(section);
            EXPECT_EQ(controller.window()->frame(), (Rect{148, 0, 984, 698}));
            Widgets::settle();
            EXPECT_THAT(Widgets::cutOffTexts(window()), testing::IsEmpty());
            return window();
        });

    const auto* resetAll = find("Reset All");
    EXPECT_TRUE(Widgets::isWithinWindow(resetAll));
    const auto* list = Widgets::all<QScrollArea>(window()).back();
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(Widgets::isWithinWindow(list));
}

TEST_F(SettingsPanel, OnScaledDisplaysEveryPageWrapsOrScrollsItsTextsAndCutsNone) {
    for (const Screen& screen : scaledScreens()) {
        desktop.screens.set({screen});
        for (const auto section : allCases<SettingsSection>())
            snapshot("settings-" + screen.name + "-" + std::string(rawValue(section)), [&] {
                controller.close();
                controller.show(section);
                EXPECT_THAT(Widgets::clippedTexts(window()), testing::IsEmpty()) << screen.name;
                EXPECT_THAT(Widgets::squeezedLists(window()), testing::IsEmpty()) << screen.name;
                return window();
            });
    }
}

} // namespace
} // namespace kestrun
