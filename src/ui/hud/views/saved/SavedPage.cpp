/*
 * Assembles one tab of saved items from a frame that is the same for all tabs and the parts that
 * differ. The constructor asks partsFor for the add button, the list and an optional footer, then
 * stacks them under the title and summary. Each builder also subscribes to the model, and its
 * handler passes the current items to the list, which makes or keeps the rows. A page's tab is
 * fixed, so just one builder runs and one subscription is enough.
 */
#include "ui/hud/views/saved/SavedPage.h"

#include "core/text/Concat.h"
#include "engine/stores/GroupStore.h"
#include "engine/stores/RuleStore.h"
#include "engine/stores/WorkspaceStore.h"
#include "ui/hud/model/HUDModel.h"
#include "ui/hud/views/saved/FavoriteRow.h"
#include "ui/hud/views/saved/GroupRow.h"
#include "ui/hud/views/saved/RuleRow.h"
#include "ui/hud/views/saved/SavedList.h"
#include "ui/hud/views/saved/WorkspaceRow.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/Switch.h"

#include <QScrollArea>

namespace kestrun {
namespace {

// The help may be left out by a caller that sets it later, as favorites() does on each change.
Button* addButton(std::function<void()> action, std::string_view help = {}) {
    auto* button = new Button("", std::move(action), Button::Kind::standard, ControlSize::small);
    button->setSymbol("plus");
    setHelp(button, help);
    return button;
}

// The text follows the last placement: with none it tells how to get one, and otherwise it quotes
// the default name of the placement to be saved.
std::string saveHelp(const std::optional<HUDModel::Placement>& placement) {
    if (!placement)
        return L("パネルで置いたあと、その位置を保存できます",
                 "Place a window first, then save that placement");
    const auto name = HUDModel::defaultName(*placement);
    return L(concat("いま使った「", name, "」を保存"), concat("Save \"", name, "\""));
}

} // namespace

SavedPage::SavedPage(SavedTab tab, HUDModel& model, const AppInfo& appInfo) : tab_(tab), model_(model) {
    // With both directions ignored, the layout disregards the page's size hint, so neither a long
    // text nor a long list makes the panel grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The builders read tab_ and model_, which the initializer list has set by now.
    const auto parts = partsFor(appInfo);
    auto* title = new Label(titleOf(tab), Font::scaled(TextStyle::subheadline, QFont::DemiBold));
    // The list alone has a vertical stretch, so it takes the height that the title, summary and
    // footer leave.
    setLayout(Stack::column(8, {Stack::row(8, {{title, 1}, parts.addButton}),
                                new NoteText(SavedTabs::summary(tab)),
                                {Stack::scrolling(parts.list), 1},
                                parts.footer}));
}

SavedPage::Parts SavedPage::partsFor(const AppInfo& appInfo) {
    // Favorites leave the switch and reach the return below it. That gives each path a result
    // without a default case, which would hide a tab added later.
    switch (tab_) {
    case SavedTab::workspaces: return workspaces();
    case SavedTab::groups: return groups(appInfo);
    case SavedTab::rules: return rules(appInfo);
    case SavedTab::favorites: break;
    }
    return favorites();
}

// The button takes its title from the page's tab, so callers supply just the action.
Button* SavedPage::editButton(std::function<void()> action) const {
    return new Button(SavedTabs::editTitle(tab_), std::move(action), Button::Kind::standard,
                      ControlSize::small);
}

SavedPage::Parts SavedPage::favorites() {
    auto* add = addButton([this] { model_.saveLastPlacement(); });
    auto* list = new SavedList<PlacementFavorite>(
        SavedTabs::hint(tab_), [this](const auto& favorite) { return new FavoriteRow(model_, favorite); });
    // The handler uses the button and the list through plain pointers, so both are made first; the
    // constructor then puts them into the page's layout.
    changes_ = model_.changed.follow([this, add, list] {
        add->setEnabled(model_.lastPlacement().has_value());
        setHelp(add, saveHelp(model_.lastPlacement()));
        list->setItems(model_.favorites());
    });
    // The footer keeps its null default, as this tab has no edit button.
    return {add, list};
}

SavedPage::Parts SavedPage::workspaces() {
    auto* add = addButton([this] { model_.onSaveWorkspace(); },
                          L("すべての画面のウインドウの配置を、ワークスペースとして保存",
                            "Save every window's layout as a workspace"));
    auto* list = new SavedList<Workspace>(
        SavedTabs::hint(tab_), [this](const auto& workspace) { return new WorkspaceRow(model_, workspace); });
    changes_ = model_.changed.follow([this, list] {
        // While the model has no store, the list is left as it is and not emptied.
        if (const auto* store = model_.workspaceStore()) list->setItems(store->workspaces());
    });
    return {add, list, Stack::row(8, {editButton([this] { model_.onManageWorkspaces(); }), Stack::spacer()})};
}

SavedPage::Parts SavedPage::groups(const AppInfo& appInfo) {
    auto* add = addButton(
        [this] { model_.createGroupFromSelection(); },
        L("選んでいるウインドウのアプリで、グループを作る", "Make a group from the selected windows' apps"));
    // The list keeps this callback and calls it whenever a new or changed group needs a row. The
    // AppInfo is held by reference, so it must outlive the page.
    auto* list = new SavedList<AppGroup>(SavedTabs::hint(tab_), [this, &appInfo](const auto& group) {
        return new GroupRow(model_, group, appInfo);
    });
    changes_ = model_.changed.follow([this, add, list] {
        // This stands outside the test for a store, so the button follows the model even when
        // there is no list to fill.
        add->setEnabled(model_.canCreateGroup());
        if (const auto* store = model_.groupStore()) list->setItems(store->groups());
    });
    return {add, list, Stack::row(8, {editButton([this] { model_.onEditGroups(); }), Stack::spacer()})};
}

SavedPage::Parts SavedPage::rules(const AppInfo& appInfo) {
    auto* add = addButton([this] { model_.createRuleFromSelection(); },
                          L("選んでいるウインドウのアプリに、最後に使った位置へ置くルールを作る",
                            "Make a rule that puts the selected app's new windows in the last used spot"));
    auto* list = new SavedList<Rule>(SavedTabs::hint(tab_), [this, &appInfo](const auto& rule) {
        return new RuleRow(model_, rule, appInfo);
    });
    auto* useRules = new Switch(model_.rulesEnabled(), [this](bool on) { model_.setRulesEnabled(on); });
    auto* caption = new Label(L("ルールを使う", "Use rules"), TextStyle::subheadline);
    // The caption is a separate label, so the switch needs the same words as its accessible name.
    useRules->setAccessibleName(toQt(caption->text()));
    changes_ = model_.changed.follow([this, add, list, useRules] {
        add->setEnabled(model_.canCreateRule());
        // The rules can be switched from elsewhere too, so the switch takes its state back from
        // the model on each change.
        useRules->setChecked(model_.rulesEnabled());
        if (const auto* store = model_.ruleStore()) list->setItems(store->rules());
    });
    return {
        add, list,
        Stack::row(8, {caption, useRules, Stack::spacer(), editButton([this] { model_.onEditRules(); })})};
}

} // namespace kestrun
