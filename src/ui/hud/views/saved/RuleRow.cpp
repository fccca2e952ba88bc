/*
 * Lays out the row of one rule, with a check box for its enabled state and a click that applies
 * it. The check box and the menu share one callback, which sends the store a copy of the rule with
 * that state reversed. The row also follows the model, since the switch for all rules can change
 * while the rule stays as it is.
 */
#include "ui/hud/views/saved/RuleRow.h"

#include "engine/stores/RuleStore.h"
#include "ui/hud/model/HUDModel.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/labels/IconView.h"

#include <QMenu>

namespace kestrun {

RuleRow::RuleRow(HUDModel& model, const Rule& rule, const AppInfo& appInfo)
    : SavedRow([&model, rule] { model.onApplyRule(rule); }) {
    // The target state is fixed when the row is built. Running the callback twice stores the same
    // value twice and does not flip it back.
    auto toggled = rule;
    toggled.enabled = !rule.enabled;
    const auto toggle = [&model, toggled] { model.ruleStore()->update(toggled); };

    const auto name = appInfo.title(rule);
    auto* summary =
        new Label(rule.action.summary(), TextStyle::caption2, Color::secondary, Label::Overflow::elideMiddle);
    auto* lines = Stack::column(0, {new Label(name, TextStyle::callout), summary});
    // The state that the check box reports is ignored, as the copy already carries the one to
    // store.
    auto* checkBox = new CheckBox("", rule.enabled, [toggle](bool) { toggle(); });
    setContent(6, 3, {checkBox, new IconView(appInfo.icon(rule.app), 18), {lines, 1}});
    setAccessibleName(toQt(name));
    setHelp(this, L("クリックで、いま開いているこのアプリのウインドウにも当てる",
                    "Click to apply it now to this app's window"));
    Menus::setContextMenu(*this, [this, &model, rule, toggle](QMenu& menu) {
        Menus::add(menu, L("いま当てる", "Apply Now"), [this] { click(); });
        Menus::add(menu, rule.enabled ? L("無効にする", "Disable") : L("有効にする", "Enable"), toggle);
        Menus::addDestructive(menu, L("削除", "Delete"),
                              [&model, id = rule.id] { model.ruleStore()->remove(id); });
        menu.addSeparator();
        Menus::add(menu, SavedTabs::editTitle(SavedTab::rules), [&model] { model.onEditRules(); });
    });
    // Full opacity needs both the rule and the model's switch for all rules to be on. The handler
    // dims the content, so setContent has to come before it.
    changes_ = model.changed.follow([this, &model, isEnabled = rule.enabled] {
        setContentOpacity(isEnabled && model.rulesEnabled() ? 1 : 0.5);
    });
}

} // namespace kestrun
