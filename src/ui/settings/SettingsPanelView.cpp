/*
 * Lays out a sidebar with one row per section beside an area that holds the page of the current
 * one. The model owns the choice: a click on a row only calls `setSection`, and the signal that
 * follows makes `showSection` mark the row and build the page anew. Nothing on a page outlives a
 * change of section unless a model keeps it.
 */
#include "ui/settings/SettingsPanelView.h"

#include "ui/kit/controls/SidebarRow.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"
#include "ui/settings/SettingsPanelModel.h"
#include "ui/settings/pages/SettingsPages.h"
#include "ui/settings/shortcuts/ShortcutEditorContent.h"

namespace kestrun {
namespace {

constexpr int sidebarWidth = 204;
constexpr QMargins pageMargins{4, 4, 6, 4};

std::string_view symbolOf(SettingsSection section) {
    switch (section) {
    case SettingsSection::general: return "gearshape";
    case SettingsSection::appearance: return "paintbrush";
    case SettingsSection::tiling: return "rectangle.split.3x1";
    case SettingsSection::drag: return "hand.draw";
    // Leaves the switch for the return below it, which also gives the function a value on every
    // path. Without a `default`, the compiler can warn of a section that was added but not
    // handled.
    case SettingsSection::shortcuts: break;
    }
    return "keyboard";
}

QLayout* header(SettingsSection section) {
    auto* symbol = new SymbolView(symbolOf(section), 18, Color::white);
    symbol->setFixedSize(34, 34);
    auto* title = new Label(titleOf(section), Font::scaled(TextStyle::title2, QFont::DemiBold));
    return Stack::row(10, {new Card({8, Color::accent}, Stack::row(0, {symbol})), {title, 1}});
}

} // namespace

SettingsPanelView::SettingsPanelView(SettingsPanelModel& model, ShortcutEditorModel& shortcuts)
    : model_(model), shortcuts_(shortcuts), pageArea_(Stack::column(0)),
      sectionChanges_(model.sectionChanged.connect([this] { showSection(); })) {
    // `sidebar` fills `rows_`, so it has to run before the first `showSection`, which marks one of
    // them.
    setLayout(Stack::row(16, {sidebar(), new Divider(Qt::Vertical), {pageArea_, 1}}));
    // The signal reports changes only, so the first page is asked for here.
    showSection();
}

QWidget* SettingsPanelView::sidebar() {
    auto* column = Stack::column(2);
    for (const auto section : allCases<SettingsSection>()) {
        rows_[section] = new SidebarRow(titleOf(section), symbolOf(section), false,
                                        [this, section] { model_.setSection(section); });
        column->addWidget(rows_[section]);
    }
    // Takes up the spare height, which keeps the rows together at the top.
    column->addStretch();
    auto* sidebar = Stack::widget(column);
    sidebar->setFixedWidth(sidebarWidth);
    return sidebar;
}

QWidget* SettingsPanelView::page(SettingsSection section) {
    // Puts header and rows into one scrolling column, so the header scrolls away with them. The
    // spacer keeps a short page at the top.
    const auto scrolling = [section](QWidget* rows) {
        return Stack::scrolling(
            Stack::widget(Stack::column(18, {header(section), rows, Stack::spacer()}), pageMargins));
    };
    switch (section) {
    case SettingsSection::general: return scrolling(SettingsPages::general(model_));
    case SettingsSection::appearance: return scrolling(SettingsPages::appearance(model_));
    case SettingsSection::tiling: return scrolling(SettingsPages::tiling(model_));
    case SettingsSection::drag: return scrolling(SettingsPages::drag(model_));
    case SettingsSection::shortcuts: break;
    }
    // The editor's table scrolls by itself.
    return Stack::widget(Stack::column(12, {header(section), {new ShortcutEditorContent(shortcuts_), 1}}),
                         pageMargins);
}

void SettingsPanelView::showSection() {
    // Goes over all rows, so that the one selected before loses its mark.
    for (const auto& [section, row] : rows_) row->setSelected(section == model_.section());
    Stack::clear(pageArea_);
    auto* shown = page(model_.section());
    pageArea_->addWidget(shown);
    // Left to the event loop, the page would miss a click that is already waiting.
    shown->show();
}

} // namespace kestrun
