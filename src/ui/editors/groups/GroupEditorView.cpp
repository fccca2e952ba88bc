/*
 * Fills a list-and-detail editor with groups: the base class asks this view for rows, for a detail
 * form and for an empty state. Additions go to the store first, and the new group is then selected
 * by the id that the store returns.
 */
#include "ui/editors/groups/GroupEditorView.h"

#include "core/text/Localization.h"
#include "ui/editors/groups/GroupDetailView.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/kit/controls/Button.h"

namespace kestrun {

namespace {

constexpr ListDetailFrame::Metrics frameMetrics{
    .sidebarMinimum = 170, .sidebarIdeal = 190, .sidebarMaximum = 260, .detailMinimum = 320};

// Shared by the bar button and the button of the empty state, which both lead to addGroup().
std::string addTitle() {
    return L("グループを追加", "Add Group");
}

} // namespace

GroupEditorView::GroupEditorView(const UIContext& ui, GroupStore& store)
    : ListEditor(store, frameMetrics, {}), ui_(ui), store_(store) {
    auto* add = EditorParts::barButton("plus", addTitle(), [this] { addGroup(); });
    auto* remove = EditorParts::barButton("minus", L("選んだグループを削除", "Delete the selected group"));
    // The remove button goes in twice, once for its place in the sidebar and once for the base
    // class, since it was made without a handler here.
    start(EditorParts::sidebar(list(), add, remove), remove);
}

QLayout* GroupEditorView::makeRow(const AppGroup& group, bool isSelected) const {
    return EditorParts::countedRow(symbol, Color::secondary, group.name, group.bundleIDs.size(), isSelected);
}

DetailPane<AppGroup>* GroupEditorView::makeDetail(const AppGroup& group,
                                                  DetailPane<AppGroup>::OnChange onChange) {
    return new GroupDetailView(ui_, group, std::move(onChange));
}

QWidget* GroupEditorView::makeEmptyState() {
    return EditorParts::emptyState(
        symbol,
        L("グループを追加すると、複数のアプリ（例：ターミナル＋エディタ）を\nまとめて整列できます。",
          "Add a group to arrange several apps\n(for example, Terminal + an editor) together."),
        new Button(addTitle(), [this] { addGroup(); }));
}

void GroupEditorView::addGroup() {
    select(store_.add().group.id);
}

} // namespace kestrun
