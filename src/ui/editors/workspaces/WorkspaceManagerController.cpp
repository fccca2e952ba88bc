/*
 * Opens the workspace manager and carries out its save and overwrite commands. Both ask first, and
 * after the first button is chosen they go through capture(), which checks the permission to read
 * windows, and then write to the store. A failed write is reported through onSaveFailed. alert_
 * holds the current question for both.
 */
#include "ui/editors/workspaces/WorkspaceManagerController.h"

#include "core/saved/AppGroup.h"
#include "core/text/Concat.h"
#include "core/text/Excerpt.h"
#include "engine/automation/WorkspaceService.h"
#include "platform/Accessibility.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/editors/workspaces/WorkspaceDetailView.h"
#include "ui/editors/workspaces/WorkspaceManagerView.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/controls/CheckBox.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/Alert.h"
#include "ui/kit/windows/ManagerChrome.h"

#include <QLineEdit>

namespace kestrun {

WorkspaceManagerController::WorkspaceManagerController(const UIContext& ui, WorkspaceStore& store,
                                                       WorkspaceService& service,
                                                       Accessibility& accessibility)
    : ManagerController(ui, "workspace-manager"), store_(store), service_(service),
      accessibility_(accessibility) {}

// The actions go through `this` and look up onRestore at the click, so a handler assigned after
// the view was made still takes effect.
ManagerChrome* WorkspaceManagerController::makeRootView() {
    WorkspaceActions actions{
        .onRestore = [this](const Workspace& workspace) { onRestore(workspace); },
        .onOverwrite = [this](const Workspace& workspace) { overwrite(workspace); },
        .onSaveNew = [this] { promptSave(); },
    };
    return new ManagerChrome(L("ワークスペース", "Workspaces"), WorkspaceManagerView::symbol, closeAction(),
                             EditorParts::windowSize,
                             new WorkspaceManagerView(ui(), store_, std::move(actions)));
}

void WorkspaceManagerController::promptSave() {
    auto* field = new QLineEdit(toQt(defaultName()));
    // Launching missing apps is on unless the user turns it off.
    auto* launches = new CheckBox(WorkspaceDetailView::launchTitle(), true);
    const Alert alert{
        .message = L("今の配置をワークスペースとして保存", "Save Current Layout as a Workspace"),
        .note = L("すべての画面の、最小化していないウインドウの位置とサイズを保存します。",
                  "Saves the position and size of every window that isn't minimized, on all displays."),
        .buttons = {L("保存", "Save"), L("キャンセル", "Cancel")},
        .accessory = Stack::widget(Stack::column(8, {field, launches})),
        .owner = window(),
    };
    // Lets go of an earlier question before the new one is put up; the assignment below would do
    // so only after present() has returned.
    alert_.reset();
    // The answer arrives later, so the text and the check mark are read from the widgets then. The
    // alert's accessory has to keep both alive until that point.
    alert_ = alert.present(ui(), [this, field, launches](Alert::Answer answer) {
        // Answers are positions in `buttons`, so 0 is Save and everything else leaves the store
        // alone.
        if (answer.button != 0) return;
        const auto workspace =
            capture(AppGroups::sanitizedName(fromQt(field->text()), defaultName()), launches->isChecked());
        // capture() has already reported the reason, so there is nothing to add.
        if (!workspace) return;
        if (const auto saved = store_.add(*workspace); !saved) onSaveFailed(workspace->name, *saved.failure);
    });
}

void WorkspaceManagerController::overwrite(const Workspace& workspace) {
    const Alert alert{
        .message = L(inQuotes(workspace.name) + "を今の配置で上書きしますか？",
                     concat("Replace ", inQuotes(workspace.name), " with the current layout?")),
        .note = L("保存してある配置は失われます。", "The saved layout will be lost."),
        .buttons = {L("上書き", "Replace"), L("キャンセル", "Cancel")},
        .owner = window(),
    };
    // Keeps just the id, because the workspace is passed by reference and may not last until the
    // answer.
    alert_ = alert.present(ui(), [this, id = workspace.id](Alert::Answer answer) {
        if (answer.button == 0) replaceLayout(id);
    });
}

void WorkspaceManagerController::replaceLayout(Uuid id) {
    // It may have changed or gone while the question was open.
    const auto stored = store_.workspace(id);
    if (!stored) return;
    // Takes the name and the setting from the store as they are now, so a rename made in the
    // meantime survives and only the layout is replaced.
    auto captured = capture(stored->name, stored->launchMissingApps);
    if (!captured) return;
    // The capture is a workspace of its own. With the stored id, update() applies to the existing
    // record.
    captured->id = id;
    if (const auto saved = store_.update(*captured); !saved) onSaveFailed(captured->name, *saved.failure);
}

/// None while windows can't be read: an empty capture must not pass for the user's layout.
std::optional<Workspace> WorkspaceManagerController::capture(std::string name, bool launchMissingApps) const {
    // The permission is checked at each capture, as the user can withdraw it while the program
    // runs.
    if (accessibility_.isTrusted()) return service_.capture(std::move(name), launchMissingApps);
    onNotTrusted();
    return std::nullopt;
}

std::string WorkspaceManagerController::defaultName() const {
    // Worked out from the workspaces stored at the time of the call, so the result can differ
    // between opening the question and answering it.
    return Workspace::newName(store_.workspaces(), L("ワークスペース", "Workspace"));
}

} // namespace kestrun
