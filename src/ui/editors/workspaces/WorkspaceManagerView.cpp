/*
 * Puts a list of workspaces and a row of small buttons into the sidebar of a ListEditor, which
 * calls back through the overrides for rows, details, the empty state and changes of the store.
 * Moves from the context menu go straight to the store, while saving a new layout goes through the
 * callbacks in `actions_`. The constructor builds the sidebar first and then hands it to start()
 * together with the delete button.
 */
#include "ui/editors/workspaces/WorkspaceManagerView.h"

#include "core/text/Localization.h"
#include "platform/Shell.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/editors/workspaces/WorkspaceDetailView.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

namespace {

constexpr int sidebarWidth = 252;
// Minimum, ideal and maximum are the same 252, which leaves the sidebar no slack: a change of
// width goes to the detail side, from 320 up.
constexpr ListDetailFrame::Metrics frameMetrics{.sidebarMinimum = sidebarWidth,
                                                .sidebarIdeal = sidebarWidth,
                                                .sidebarMaximum = sidebarWidth,
                                                .detailMinimum = 320,
                                                .gap = 16};

/// Moves by one place, or not at all at that end of the list.
void moveWorkspace(WorkspaceStore& store, Uuid id, bool isUp) {
    const auto row = store.indexOf(id);
    // An unknown id ends here too. The subtraction is reached only for a row that was found, so
    // the list has at least one entry and size() - 1 can't wrap around.
    if (!row || *row == (isUp ? 0 : store.workspaces().size() - 1)) return;
    // The target counts places with the moved row still in the list, so going down needs +2: of
    // three rows, row 1 goes down to 3, the end, and up to 0.
    store.move({*row}, isUp ? *row - 1 : *row + 2);
}

RowList::Options listOptions(WorkspaceStore& store) {
    const auto fillMenu = [&store](std::size_t row, QMenu& menu) {
        // The actions keep the id and not the row, as the list may have changed by the time one of
        // them runs.
        const Uuid id = store.workspaces()[row].id;
        Menus::add(menu, L("上へ", "Move Up"), [&store, id] { moveWorkspace(store, id, true); });
        Menus::add(menu, L("下へ", "Move Down"), [&store, id] { moveWorkspace(store, id, false); });
    };
    return {.placeholder = L("まだありません", "None yet"), .fillContextMenu = fillMenu};
}

Button* toolButton(std::string_view symbol, std::string_view help, std::function<void()> action = {}) {
    auto* button = new Button("", std::move(action), Button::Kind::standard, ControlSize::small);
    button->setSymbol(symbol);
    button->setAccessibleName(toQt(help));
    setHelp(button, help);
    return button;
}

} // namespace

WorkspaceManagerView::WorkspaceManagerView(const UIContext& ui, WorkspaceStore& store,
                                           WorkspaceActions actions)
    : ListEditor(store, frameMetrics, listOptions(store)), ui_(ui), store_(store),
      actions_(std::move(actions)) {
    // The parameter `actions` has been moved from by now, so the callback has to come from the
    // member.
    auto* add = toolButton(
        "plus", L("今の配置を新しいワークスペースとして保存", "Save the current layout as a new workspace"),
        actions_.onSaveNew);
    // Has no action of its own here; start() receives it as its second argument.
    auto* remove = toolButton("minus", L("選んだワークスペースを削除", "Delete the selected workspace"));
    auto* reveal = toolButton("folder", L("保存ファイルを Finder で表示", "Show the saved file in Finder"),
                              [this] { ui_.shell.reveal(store_.fileURL()); });
    auto* heading = EditorParts::heading(L("保存したワークスペース", "Saved workspaces"));
    start(Stack::column(6, {heading, {list(), 1}, Stack::row(6, {add, remove, Stack::spacer(), reveal})}),
          remove);
}

QLayout* WorkspaceManagerView::makeRow(const Workspace& workspace, bool isSelected) const {
    // The count takes in the slots on all screens, not just those that the preview draws.
    return EditorParts::countedRow(symbol, Color::accent, workspace.name, workspace.slots.size(), isSelected);
}

DetailPane<Workspace>* WorkspaceManagerView::makeDetail(const Workspace& workspace,
                                                        DetailPane<Workspace>::OnChange onChange) {
    return new WorkspaceDetailView(ui_.appInfo, workspace, std::move(onChange), actions_);
}

QWidget* WorkspaceManagerView::makeEmptyState() {
    return EditorParts::emptyState(
        symbol,
        L("今のウインドウの配置を保存しておくと、\nあとで同じ配置に戻せます。",
          "Save your current window layout\nto bring it back later."),
        new Button(L("今の配置を保存…", "Save Current Layout…"), actions_.onSaveNew));
}

/// Without a selection the newest workspace gets it, so the first one to be saved is shown at once.
void WorkspaceManagerView::storeDidChange() {
    // size() is one past the last row: with three workspaces, rows 0 to 2, this asks for 3, and
    // the nearest to that is row 2.
    if (selectedRow())
        refresh();
    else
        selectNearest(store_.workspaces().size());
}

} // namespace kestrun
