/*
 * Fills the generic list editor with rules, which can also be reordered by moving rows. A new rule
 * begins with an application chosen from the menu on the add button; it is stored with default
 * settings and then selected, so that its form can complete it. Moves and additions both go
 * directly to the store.
 */
#include "ui/editors/rules/RuleEditorView.h"

#include "core/text/Localization.h"
#include "ui/editors/rules/RuleDetailView.h"
#include "ui/editors/shared/AddAppMenu.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/NoteText.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

namespace {

constexpr ListDetailFrame::Metrics frameMetrics{
    .sidebarMinimum = 220, .sidebarIdeal = 240, .sidebarMaximum = 300, .detailMinimum = 360};

} // namespace

// The handler captures the store itself, as the base class is constructed before store_ is set. It
// moves one row at a time, wrapped in a list because the store accepts several.
RuleEditorView::RuleEditorView(const UIContext& ui, RuleStore& store)
    : ListEditor(store, frameMetrics,
                 {.onMove = [&store](std::size_t row, std::size_t gap) { store.move({row}, gap); }}),
      ui_(ui), store_(store) {
    auto* remove = EditorParts::barButton("minus", L("選んだルールを削除", "Delete the selected rule"));
    start(EditorParts::sidebar(list(), addButton(), remove), remove);
}

QLayout* RuleEditorView::makeRow(const Rule& rule, bool isSelected) const {
    const auto ink = EditorParts::rowInk(isSelected);
    // A disabled rule stays in the list but is dimmed: its texts to half opacity, its icon to 0.4.
    const double opacity = rule.enabled ? 1 : 0.5;
    auto* texts = Stack::column(
        1, {new Label(ui_.appInfo.title(rule), TextStyle::callout, ink.primary.opacity(opacity)),
            new Label(rule.action.summary(), TextStyle::caption, ink.secondary.opacity(opacity))});
    return Stack::row(8, {new IconView(ui_.appInfo.icon(rule.app), 20, rule.enabled ? 1 : 0.4), {texts, 1}});
}

DetailPane<Rule>* RuleEditorView::makeDetail(const Rule& rule, DetailPane<Rule>::OnChange onChange) {
    return new RuleDetailView(ui_, rule, std::move(onChange));
}

QWidget* RuleEditorView::makeEmptyState() {
    return EditorParts::emptyState(
        "wand.and.rays",
        L("ルールを作ると、新しいウインドウが開いたときに\n決めた位置へ自動で置けます。",
          "Rules place new windows\nwhere you want them automatically."),
        new NoteText(
            L("左下の ＋ からアプリを選んでください。", "Choose an app with ＋ at the bottom left.")));
}

QWidget* RuleEditorView::addButton() {
    auto* button = EditorParts::barButton("plus", L("ルールを追加", "Add a rule"));
    // The menu is parented to the button, which therefore deletes it. No exclusions are given, so
    // an application that already has a rule is offered again and can get another, say for a
    // different title.
    new AddAppMenu(ui_, button, {.onChoose = [this](const std::string& bundleID) { addRule(bundleID); }});
    return button;
}

void RuleEditorView::addRule(const std::string& bundleID) {
    // The id is made here, so the rule can be selected after the store has taken it. Fields not
    // named keep their defaults.
    const Rule rule{.id = Uuid::random(), .app = bundleID};
    store_.add(rule);
    // Has to follow the addition, since the id is unknown to the store before it.
    select(rule.id);
}

} // namespace kestrun
