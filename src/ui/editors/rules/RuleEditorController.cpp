/*
 * Supplies the content of the rule editor's window: the rule store received at construction is
 * kept by reference and passed, with the UI context, to a new RuleEditorView whenever a root view
 * is made.
 */
#include "ui/editors/rules/RuleEditorController.h"

#include "core/text/Localization.h"
#include "ui/editors/rules/RuleEditorView.h"
#include "ui/editors/shared/EditorParts.h"
#include "ui/kit/windows/ManagerChrome.h"

namespace kestrun {

RuleEditorController::RuleEditorController(const UIContext& ui, RuleStore& store)
    : ManagerController(ui, "rule-editor"), store_(store) {}

ManagerChrome* RuleEditorController::makeRootView() {
    return new ManagerChrome(L("ルール", "Rules"), "wand.and.stars", closeAction(), EditorParts::windowSize,
                             new RuleEditorView(ui(), store_));
}

} // namespace kestrun
