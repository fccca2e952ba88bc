/*
 * Words the engine's results as replies, each with a success flag and a message built from a
 * Japanese and an English text. An arranging outcome is visited and goes to the `reply` overload
 * for its type. A restore has its own visitor, which sends shared failures through the same
 * overloads, so both commands word them alike. No state is kept between calls.
 */
#include "control/CLIReplies.h"

#include "core/base/Overloaded.h"
#include "core/text/Concat.h"
#include "core/text/Excerpt.h"

namespace kestrun::CLIReplies {
namespace {

CLIResponse failure(std::string_view ja, std::string_view en) {
    return CLIResponse::failure(L(ja, en));
}

// Tells one thing only: a misfit message hides the overlap, and the plain count appears when there
// is neither. All three are successes.
CLIResponse reply(const Arranger::Arranged& arranged) {
    // Bound by position, so reordering the members of `Arranged` would swap these values.
    const auto& [count, overlapped, misfits] = arranged;
    if (const auto message = Arranger::Misfit::message(misfits, count)) return CLIResponse::success(*message);
    if (overlapped > 0) return CLIResponse::success(Arranger::overlapMessage(count, overlapped));
    return CLIResponse::success(
        L(concat(count, " 枚を配置しました"), concat("Arranged ", count, " window(s)")));
}

CLIResponse reply(Arranger::Undone undone) {
    return CLIResponse::success(L(concat(undone.count, " 枚を元の位置に戻しました"),
                                  concat("Restored ", undone.count, " window(s) to where they were")));
}

CLIResponse reply(Arranger::NoWindow) {
    return failure("対象のウインドウがありません", "No windows to arrange");
}

CLIResponse reply(Arranger::NoOtherScreen) {
    return failure("ほかの画面がありません", "No other display");
}

CLIResponse reply(Arranger::NothingToUndo) {
    return failure("元に戻せる操作はありません", "Nothing to undo");
}

CLIResponse reply(Arranger::NotTrusted) {
    return failure("アクセシビリティが許可されていません", "Accessibility access is not granted");
}

CLIResponse reply(Arranger::Unverified) {
    return CLIResponse::failure(Arranger::Unverified::message());
}

// Builds the message piece by piece, leaving out zero counts. With 3 placed, 1 launched and 2
// missing, the English ends in "(3 window(s), launched 1 app(s), 2 not found)".
CLIResponse reply(const std::string& name, const WorkspaceService::Restored& result) {
    const auto& [placed, missing, launched, misfits] = result;
    auto message = L(concat(inQuotes(name), "を復元しました（", placed, " 枚"),
                     concat("Restored ", inQuotes(name), " (", placed, " window(s)"));
    if (launched > 0)
        message += L(concat("、", launched, " 個のアプリを起動"), concat(", launched ", launched, " app(s)"));
    if (missing > 0)
        message += L(concat("、", missing, " 枚は見つかりません"), concat(", ", missing, " not found"));
    message += L("）", ")");
    if (const auto note = Arranger::Misfit::message(misfits, 1)) message += L("。", ". ") + *note;
    // Misfits alone still count as success. With 0 placed, 2 missing and no misfits, the reply is
    // a failure that keeps its counts.
    return {.ok = placed > 0 || !misfits.empty(), .message = message};
}

} // namespace

// The overload is chosen at compile time, so a new alternative of `Outcome` needs a `reply` of its
// own.
CLIResponse outcome(const Arranger::Outcome& outcome) {
    return std::visit([](const auto& result) { return reply(result); }, outcome);
}

CLIResponse restored(const std::string& name, const WorkspaceService::RestoreResult& result) {
    return std::visit(Overloaded{
                          [&](const WorkspaceService::Restored& restored) { return reply(name, restored); },
                          [](WorkspaceService::NotTrusted) { return reply(Arranger::NotTrusted{}); },
                          [](Arranger::Unverified unverified) { return reply(unverified); },
                          [&](WorkspaceService::Empty) {
                              return CLIResponse::failure(inQuotes(name) +
                                                          L("には配置がありません", " has no saved windows"));
                          },
                      },
                      result);
}

// The last return takes whatever is neither an app nor a group, so a new kind of target needs its
// own branch before it.
CLIResponse notFound(const CLITarget& target) {
    if (const auto* app = std::get_if<CLITargets::App>(&target))
        return failure(concat("起動中のアプリ", inQuotes(app->text), "は見つかりません"),
                       concat("No running app named ", inQuotes(app->text)));
    if (const auto* group = std::get_if<CLITargets::Group>(&target))
        return failure(
            concat("グループ", inQuotes(group->name), "は見つかりません（kstr groups で一覧を表示）"),
            concat("Group ", inQuotes(group->name), " not found (run kstr groups to see them)"));
    return failure("前面アプリがありません", "No frontmost app");
}

// Extends the shared text, so the failure flag and the opening words stay those of `NotTrusted`.
CLIResponse permissionNeeded() {
    auto response = reply(Arranger::NotTrusted{});
    response.message += L("（システム設定 › プライバシーとセキュリティ › アクセシビリティ）",
                          " (System Settings › Privacy & Security › Accessibility)");
    return response;
}

} // namespace kestrun::CLIReplies
