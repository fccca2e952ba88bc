/*
 * Shows one workspace and lets the user rename it, change its launch setting, restore it or
 * replace its layout. Edits leave through edit(), while redraw() brings the widgets in line with
 * record(). The buttons act on the record as it is when they are clicked.
 */
#include "ui/editors/workspaces/WorkspaceDetailView.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/editors/shared/NameField.h"
#include "ui/editors/shared/RowList.h"
#include "ui/editors/workspaces/WorkspacePreview.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/controls/Button.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/labels/IconView.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

WorkspaceDetailView::WorkspaceDetailView(const AppInfo& apps, const Workspace& workspace, OnChange onChange,
                                         const WorkspaceActions& actions)
    : DetailPane(workspace, std::move(onChange)), apps_(apps), layoutHeading_(EditorParts::heading("")),
      preview_(new WorkspacePreview(apps)),
      windows_(new RowList({.rowPadding = {8, 4, 8, 4}, .rowSurface = {6, Color::primary.opacity(0.04)}})) {
    // Starts out empty; redraw() supplies the name.
    name_ = new NameField(L("ワークスペース名", "Workspace name"), [this](const std::string& name) {
        edit([&](Workspace& changed) { changed.name = name; });
    });
    launches_ = new CheckBox(launchTitle(), workspace.launchMissingApps, [this](bool isOn) {
        edit([&](Workspace& changed) { changed.launchMissingApps = isOn; });
    });
    preview_->setFixedHeight(120);
    setLayout(Stack::column(14, {EditorParts::labelled(L("名前", "Name"), name_),
                                 launches_,
                                 Stack::column(6, {layoutHeading_, preview_}),
                                 EditorParts::heading(L("ウインドウ", "Windows")),
                                 {windows_, 1},
                                 buttonRow(actions)}));
}

std::string WorkspaceDetailView::launchTitle() {
    return L("復元するとき、起動していないアプリを起動する",
             "Launch apps that aren't running when restoring");
}

void WorkspaceDetailView::redraw() {
    const Workspace& workspace = record();
    // Runs after the user's own keystrokes too, so the field itself decides whether its text gives
    // way.
    name_->setStoredName(workspace.name);
    launches_->setChecked(workspace.launchMissingApps);
    const auto count = workspace.slots.size();
    // Three slots give "Layout (3 windows)".
    layoutHeading_->setText(L(concat("配置（", count, " 枚）"), concat("Layout (", count, " windows)")));
    preview_->display(workspace);
    std::vector<QLayout*> rows;
    for (const WorkspaceSlot& slot : workspace.slots) rows.push_back(slotRow(slot));
    windows_->setRows(rows);
}

// The pane is kept when its record is chosen again, so a leftover draft may still be there. A
// field that was emptied, for instance, gets its stored name back before it takes the keyboard.
void WorkspaceDetailView::didChoose() {
    name_->revert();
    name_->setFocus();
}

// A slot without a title condition says so in words, and the screen is named just for windows away
// from the main one.
QLayout* WorkspaceDetailView::slotRow(const WorkspaceSlot& slot) const {
    const std::string title = slot.titleContains.value_or(L("（タイトル指定なし）", "(Any title)"));
    const bool isOnMain = slot.screen == Workspace::mainScreen;
    return Stack::row(8,
                      {new IconView(apps_.icon(slot.app), 18),
                       new Label(apps_.name(slot.app)),
                       {new Label(title, TextStyle::body, Color::secondary), 1},
                       isOnMain ? nullptr : new Label(slot.screen, TextStyle::caption2, Color::secondary)});
}

// The callbacks are copied into the buttons, because `actions` is a reference that need not
// outlive the constructor. record() is called at the click, so edits made since then are included.
QLayout* WorkspaceDetailView::buttonRow(const WorkspaceActions& actions) {
    auto* replace = new Button(L("今の配置で上書き…", "Replace with Current Layout…"),
                               [this, overwrite = actions.onOverwrite] { overwrite(record()); });
    auto* restore = new Button(
        L("復元", "Restore"), [this, onRestore = actions.onRestore] { onRestore(record()); },
        Button::Kind::prominent);
    // Return in the window restores the workspace, except that NameField keeps the first Return
    // after typing for itself.
    restore->setDefault(true);
    return Stack::row(8, {replace, Stack::spacer(), restore});
}

} // namespace kestrun
