/*
 * Supplies the content of the group editor's window: the store reference taken at construction is
 * kept until a root view is requested, then handed with the UI context to a new GroupEditorView
 * inside the window chrome.
 */
#include "ui/editors/groups/GroupEditorController.h"

#include "core/text/Localization.h"
#include "ui/editors/groups/GroupEditorView.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/kit/windows/ManagerChrome.h"

namespace kestrun {

GroupEditorController::GroupEditorController(const UIContext& ui, GroupStore& store)
    : ManagerController(ui, "group-editor"), store_(store) {}

ManagerChrome* GroupEditorController::makeRootView() {
    return new ManagerChrome(L("グループ", "Groups"), GroupEditorView::symbol, closeAction(),
                             EditorParts::windowSize, new GroupEditorView(ui(), store_));
}

} // namespace kestrun
