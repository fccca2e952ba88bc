/*
 * Tests single controls for what they report, and paints nearly the whole set in a gallery window
 * for comparison. The behaviour tests share one recorder, and its list shows both the values and
 * the silence expected when code, not the user, changes a control. The gallery is a
 * ManagerController whose page repeats one block of samples, enabled and disabled.
 */
#include "support/ui/UITest.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/controls/IconButton.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/controls/PopUpPicker.h"
#include "ui/kit/controls/SegmentedControl.h"
#include "ui/kit/controls/SidebarRow.h"
#include "ui/kit/controls/Stepper.h"
#include "ui/kit/controls/Switch.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/KeyChip.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/AppIcon.h"
#include "ui/kit/look/StatusIcon.h"
#include "ui/kit/windows/ManagerController.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace kestrun {
namespace {

struct Controls : UITest {
    std::vector<int> reports;
    // Also serves callbacks that pass a bool, which arrives as 1 or 0.
    std::function<void(int)> report = [this](int value) { reports.push_back(value); };
};

TEST_F(Controls, AStepperStopsAtItsEnds) {
    Stepper stepper(2, 1, 3, report);
    // From 2, the first click gives 3 and the second is stopped by the upper end. The next two
    // give 2 and 1, and the last is stopped by the lower end. Neither the stopped clicks nor
    // setValue may report.
    for (const int y : {4, 4, 22, 22, 22}) User::click(&stepper, {}, QPoint(10, y));
    stepper.setValue(3);
    EXPECT_EQ(reports, (std::vector{3, 2, 1}));
}

TEST_F(Controls, ReportOnlyTheUsersChanges) {
    SegmentedControl segments({"A", "B", "C"}, 0, report);
    // -1 means that no segment is selected.
    segments.setSelected(-1);
    EXPECT_EQ(segments.selected(), -1);
    // The second click on "C" changes nothing, so only 2 and then 1 are reported.
    for (const char* title : {"C", "C", "B"}) User::click(Widgets::withText(&segments, title));
    EXPECT_EQ(reports, (std::vector{2, 1}));

    Switch toggle(false, report);
    // Setting the switch from code stays silent; the click then turns it off, which adds the
    // single 0.
    toggle.setChecked(true);
    User::click(&toggle);
    EXPECT_EQ(reports, (std::vector{2, 1, 0}));
}

TEST_F(Controls, ARowTakesHoverAndClicksAnywhereAndMayRebuildItsList) {
    QWidget list;
    list.setLayout(Stack::column(0));
    list.setFixedWidth(300);
    // The click handler clears the list, and with it the row whose click is being handled. The row
    // must therefore not touch itself once the handler has run.
    auto* row = new SidebarRow("General", "gearshape", false, [&] { Stack::clear(list.layout()); });
    row->onHover = report;
    list.layout()->addWidget(row);
    // The pointer is over the label inside the row, and the row must still count as hovered.
    User::moveTo(Widgets::withText(&list, "General"));
    User::leave(&list);
    EXPECT_EQ(reports, (std::vector{1, 0}));

    row->onHover = {};
    // A point 3 short of the right edge, far from the text, must work as well.
    User::click(row, {}, QPoint(297, 2));
    EXPECT_TRUE(Widgets::all(&list).empty());
}

/// Every control, to be looked at when the theme changes.
class Gallery final : public ManagerController {
public:
    explicit Gallery(const UIContext& ui) : ManagerController(ui, "gallery") {}

private:
    // Builds a block of samples with new widgets on each call, since a widget can have only one
    // parent.
    static QWidget* samples(bool isEnabled) {
        using Kind = Button::Kind;
        // Generic, so that one lambda fits controls reporting a bool as well as those reporting a
        // number.
        const auto ignore = [](auto) {};
        auto* pullDown = new Button(L("アプリを追加", "Add App"), {});
        pullDown->setSymbol("plus");
        pullDown->showMenuArrow();
        // Qt lets one radio button be on among those with the same parent. Each block is a parent
        // of its own, so the checked ones in several blocks do not switch each other off.
        auto* radio = new QRadioButton("Radio");
        radio->setChecked(true);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setValue(40);
        // Qt takes a single & in a button's text as the mark of a shortcut key, so "R&D" shows
        // whether the character is painted.
        auto* rows = Stack::column(
            12,
            {Stack::row(8, {new Button(L("復元", "Restore"), {}, Kind::prominent), new Button("R&D", {}),
                            pullDown,
                            new Button(L("左 1/3", "Left 1/3"), {}, Kind::standard, ControlSize::small),
                            new IconButton("plus", "Add", {}), Stack::spacer()}),
             Stack::row(12,
                        {new CheckBox(L("開いたまま", "Keep open"), true), new CheckBox("Off", false), radio,
                         new QRadioButton("Off"), new Switch(true, ignore), new Switch(false, ignore),
                         new Stepper(1, 1, 8, ignore), new KeyChip("⌃⌥⇧⌘←"), Stack::spacer()}),
             Stack::row(12, {new SegmentedControl({"0", "4", "8", "12"}, 2, ignore),
                             new PopUpPicker({L("システムに合わせる", "Match System")}, 0, ignore), slider}),
             new QLineEdit(QString::fromStdString(L("ワークスペース 1", "Workspace 1"))),
             new NoteText(
                 L("メニューはすぐ切り替わります。開いているパネルは開き直すと切り替わります。",
                   "The menu switches at once. Open panels switch when reopened, and a long note wraps "
                   "onto as many lines as it needs.")),
             new Divider});
        QWidget* block = Stack::widget(rows, {0, 0, 6, 12});
        // Disabling the parent disables the controls inside it, so they need no separate calls.
        block->setEnabled(isEnabled);
        return block;
    }

    ManagerChrome* makeRootView() override {
        auto* sidebar = Stack::column(
            2, {new SidebarRow(L("一般", "General"), "gearshape", true, {}),
                new SidebarRow(L("外観", "Appearance"), "paintbrush", false, {}), Stack::spacer(),
                Stack::row(6, {new IconView(appIcon(), 88), new IconView(StatusIcon::normal(), 22),
                               new IconView(StatusIcon::warning(), 22),
                               new IconView(ui().appInfo.icon(""), 20)})});
        // The disabled block stands between two enabled ones, and the page scrolls to hold all
        // three.
        auto* page =
            Stack::scrolling(Stack::widget(Stack::column(0, {samples(true), samples(false), samples(true)})));
        return new ManagerChrome(
            L("設定", "Settings"), "gearshape", closeAction(), {760, 470},
            Stack::widget(Stack::row(14, {sidebar, new Divider(Qt::Vertical), {page, 1}})));
    }
};

TEST_F(Controls, PaintInEveryLanguageAndAppearance) {
    Gallery gallery(ui);
    snapshot("gallery", [&] {
        // Showing an open window again does not rebuild it. The texts are picked while the page is
        // built, so it is closed first to get a page in the current language.
        gallery.close();
        gallery.show();
        return gallery.window();
    });
}

} // namespace
} // namespace kestrun
