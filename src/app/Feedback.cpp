/*
 * Turns the outcomes of arranging and restoring into toasts, with a beep for failures. Both
 * report() overloads visit a variant, and the one for restoring hands the cases it shares with
 * arranging to the other. Messages end in notice(), which shows the toast, or in failure(), which
 * beeps first. Missing trust also calls the function given at construction, after its message.
 */
#include "app/Feedback.h"

#include "core/base/Overloaded.h"
#include "core/text/Concat.h"
#include "core/text/Excerpt.h"
#include "platform/Shell.h"

namespace kestrun {

Feedback::Feedback(const UIContext& ui, std::function<void()> askForPermission)
    : shell_(ui.shell), toast_(ui), askForPermission_(std::move(askForPermission)) {}

void Feedback::notice(std::string_view message, double duration) {
    toast_.show(message, duration);
}

void Feedback::failure(std::string_view message, double duration) {
    shell_.beep();
    notice(message, duration);
}

void Feedback::saveFailed(const std::string& workspaceName, const std::string& reason) {
    failure(L(concat(inQuotes(workspaceName), "を保存できませんでした（", reason, "）"),
              concat("Couldn't save ", inQuotes(workspaceName), " (", reason, ")")));
}

void Feedback::report(const Arranger::Outcome& outcome) {
    std::visit(
        Overloaded{
            [&](const Arranger::Arranged& arranged) { reportArranged(arranged); },
            [](Arranger::Undone) {},
            [&](Arranger::NoWindow) {
                failure(L("整列できるウインドウがありません", "No windows to arrange"));
            },
            [&](Arranger::NoOtherScreen) {
                failure(L("ほかのディスプレイがありません", "No other display"));
            },
            [&](Arranger::NothingToUndo) { failure(L("元に戻す操作がありません", "Nothing to undo")); },
            [&](Arranger::Unverified) { failure(Arranger::Unverified::message()); },
            [&](Arranger::NotTrusted) {
                failure(L("アクセシビリティの許可が必要です", "Accessibility access is required"));
                askForPermission_();
            },
        },
        outcome);
}

void Feedback::report(const WorkspaceService::RestoreResult& result, const std::string& workspaceName) {
    std::visit(
        Overloaded{
            [&](const WorkspaceService::Restored& restored) { reportRestored(restored, workspaceName); },
            [&](WorkspaceService::NotTrusted) { report(Arranger::NotTrusted{}); },
            [&](Arranger::Unverified unverified) { report(Arranger::Outcome(unverified)); },
            [&](WorkspaceService::Empty) {
                failure(inQuotes(workspaceName) + L("には配置がありません", " has no saved windows"));
            },
        },
        result);
}

void Feedback::reportArranged(const Arranger::Arranged& arranged) {
    // Misfits come first, and an overlap is added to them on a second line. An overlap alone gets
    // a brief toast, and a clean arrangement says nothing.
    if (auto message = Arranger::Misfit::message(arranged.misfits, arranged.count)) {
        if (arranged.overlapped > 0)
            *message += "\n" + Arranger::overlapNote(arranged.count, arranged.overlapped);
        notice(*message, Toast::lengthy);
    } else if (arranged.overlapped > 0) {
        notice(Arranger::overlapMessage(arranged.count, arranged.overlapped));
    }
}

void Feedback::reportRestored(const WorkspaceService::Restored& restored, const std::string& workspaceName) {
    auto message = L(inQuotes(workspaceName) + "を復元しました", "Restored " + inQuotes(workspaceName));
    // With nothing missing and no misfit, the short message is enough. Anything else adds to it
    // below and is shown for longer.
    if (restored.missing == 0 && restored.misfits.empty()) return notice(message);

    if (restored.missing > 0)
        message += L(concat("（", restored.missing, " 枚はウインドウが見つかりません）"),
                     concat(" (", restored.missing, " window(s) not found)"));
    // Misfits are not part of placed, so both are added: 3 placed and 2 misfits make a total of 5.
    // Missing windows are not counted.
    const int total = restored.placed + static_cast<int>(restored.misfits.size());
    if (const auto misfits = Arranger::Misfit::message(restored.misfits, total))
        message += L("。", ". ") + *misfits;

    // Beeps here instead of calling failure(), as the message is the same whether or not a window
    // was placed.
    if (restored.placed == 0) shell_.beep();
    notice(message, Toast::lengthy);
}

} // namespace kestrun
