/*
 * Carries out parsed command requests and answers each with a response. handle is the way in: it
 * checks the permission, then picks the method for the request's type. Methods that act on a
 * target first turn it into running apps or a group through resolve, and answer with an error
 * before any window is touched if that finds nothing. Window work goes to the arranger, and saved
 * layouts go through the workspace service and its store. Most answers are complete when handle
 * returns; restoring a workspace passes the completion on and answers from the service's callback.
 */
#include "control/CLIHandler.h"

#include "control/CLIReplies.h"
#include "core/base/Overloaded.h"
#include "core/base/Version.h"
#include "core/cli/CLIParser.h"
#include "core/text/Concat.h"
#include "core/text/Excerpt.h"
#include "core/text/Numbers.h"
#include "core/text/Pieces.h"
#include "core/text/Unicode.h"
#include "engine/stores/GroupStore.h"
#include "engine/stores/WorkspaceStore.h"

#include <limits>

namespace kestrun {
namespace {

using Items = std::vector<CLIResponse::Item>;

// Names the exceptions, so a request type added later needs the permission until it is listed
// here.
bool needsPermission(const CLIRequest& request) {
    using namespace CLIRequests;
    return !std::holds_alternative<Status>(request) && !std::holds_alternative<Groups>(request) &&
           !std::holds_alternative<Workspaces>(request);
}

/// Window systems carry coordinates in 16 bits. A NaN fails every comparison.
bool isUsableArea(const Rect& area) {
    const auto fits = [](double edge) {
        return edge >= std::numeric_limits<std::int16_t>::min() &&
               edge <= std::numeric_limits<std::int16_t>::max();
    };
    // The far edge must fit too: a start of 32000 and a length of 1000 each fit, but their sum of
    // 33000 is above 32767. A length of zero is refused.
    const auto isUsable = [&](double start, double length) {
        return length > 0 && fits(length) && fits(start) && fits(start + length);
    };
    return isUsable(area.x, area.width) && isUsable(area.y, area.height);
}

// The first match wins. The record is returned as a copy, so callers can go on using it after the
// store has changed.
template <typename Record>
std::optional<Record> named(const std::string& name, const std::vector<Record>& records) {
    for (const auto& record : records)
        if (Unicode::equalIgnoringCase(record.name, name)) return record;
    return std::nullopt;
}

/// By process id, else by bundle identifier, else by name, else by a part of the name.
std::optional<Target> findApp(const std::string& text, Applications& applications) {
    // The list shrinks from step to step. Our own process goes first, so no kind of text can
    // select it.
    auto candidates = applications.running();
    std::erase_if(candidates, [&](const auto& app) { return app.pid == applications.ownPid(); });
    // Only a process id reaches an app that isn't regular, because those leave the list right
    // after this step.
    const auto pid = parseNumber<Pid>(text);
    for (const auto& app : candidates)
        if (app.pid == pid) return Target::app(app.pid);

    std::erase_if(candidates, [](const auto& app) { return !app.isRegular; });
    // An identifier is no word of the user's language: a Turkish "I" must not keep it from matching.
    for (const auto& app : candidates)
        if (app.bundleID && Unicode::lowercased(*app.bundleID) == Unicode::lowercased(text))
            return Target::app(app.pid);
    // Each comparison goes through all apps before the next begins, so a full name beats a partial
    // one regardless of order. For "notes", an app called "Notes" is chosen even if "Notes Pro"
    // comes before it.
    for (const auto matches : {Unicode::equalIgnoringCase, Unicode::containsIgnoringCase})
        for (const auto& app : candidates)
            if (app.name && matches(*app.name, text)) return Target::app(app.pid);
    return std::nullopt;
}

// The first window in list order wins. One without a readable title counts as having an empty
// title, so no fragment with text in it matches it.
std::optional<AXWindow> windowTitled(const std::string& fragment, const std::vector<AXWindow>& windows) {
    for (const auto& window : windows)
        if (Unicode::containsIgnoringCase(window.title().value_or(""), fragment)) return window;
    return std::nullopt;
}

// Takes the plain name or the identifier that listings show, both in exact spelling, unlike the
// names of groups and workspaces. If displays share a name, only the identifier can pick a later
// one.
std::optional<Screen> screenNamed(const std::string& name, const ScreenService& screens) {
    for (const auto& screen : screens.all())
        if (screen.name == name || WorkspaceService::identifier(screen, screens) == name) return screen;
    return std::nullopt;
}

// A window that lies on no screen falls back to the one with the mouse. The result can still be
// empty, which place has to handle.
std::optional<Screen> currentScreen(const AXWindow& window, const ScreenService& screens) {
    const auto screen = screens.screenOf(window);
    return screen ? screen : screens.screenWithMouse();
}

CLIResponse screenNotFound(const std::string& name, const ScreenService& screens) {
    std::vector<std::string> names;
    for (const auto& screen : screens.all())
        names.push_back(excerpt(WorkspaceService::identifier(screen, screens)));
    return CLIResponse::failure(
        L(concat("画面", inQuotes(name), "は見つかりません（使える名前：", joined(names, "、"), "）"),
          concat("Display ", inQuotes(name), " not found (available: ", joined(names, ", "), ")")));
}

// A window whose frame, title or app name can't be read is still listed, with a default in that
// place, so the number of items stays that of the windows found.
CLIResponse::Item itemOf(const AXWindow& window, const WindowService& windows, const ScreenService& screens) {
    const auto frame = window.frame().value_or(Rect{}).normalized();
    const auto screen = screens.screenFor(frame);
    // The cast cuts towards zero: 10.9 becomes 10 and -10.9 becomes -10.
    const auto whole = [](double value) { return static_cast<std::int64_t>(value); };
    return {
        {"app", windows.appName(window.pid()).value_or("")},
        {"bundleID", windows.bundleID(window.pid()).value_or("")},
        {"pid", concat(window.pid())},
        {"title", window.title().value_or("")},
        {"frame",
         concat(whole(frame.x), ',', whole(frame.y), ',', whole(frame.width), ',', whole(frame.height))},
        {"minimized", concat(window.isMinimized())},
        {"screen", screen ? WorkspaceService::identifier(*screen, screens) : ""},
    };
}

/// The message is the number of items and `unit`.
CLIResponse listing(Items items, const std::string& unit) {
    // Braces evaluate from left to right, so the size is read before the items are moved away.
    return {true, concat(items.size(), ' ', unit), std::move(items)};
}

CLIResponse notSaved(const std::string& name, const std::string& reason) {
    return CLIResponse::failure(L(concat(inQuotes(name), "を保存できませんでした（", reason, "）"),
                                  concat("Couldn't save ", inQuotes(name), " (", reason, ")")));
}

} // namespace

CLIHandler::CLIHandler(Arranger& arranger, GroupStore& groups, WorkspaceStore& workspaces,
                       WorkspaceService& workspaceService)
    : arranger_(arranger), groups_(groups), workspaces_(workspaces), workspaceService_(workspaceService) {}

// The completion may be called after this returns, so whatever it captures has to live long
// enough.
void CLIHandler::handle(const CLIRequest& request, bool allowOverwrite,
                        const CLIResponse::Completion& completion) {
    using namespace CLIRequests;
    // Checked before any target is looked up, so a missing permission isn't reported as an app or
    // window that can't be found.
    if (needsPermission(request) && !arranger_.windows().isTrusted())
        return completion(CLIReplies::permissionNeeded());

    // There is no catch-all branch, so a new request type doesn't compile until it is handled
    // here.
    std::visit(Overloaded{
                   [&](Status) { completion(status()); },
                   [&](Groups) { completion(listGroups()); },
                   [&](Workspaces) { completion(listWorkspaces()); },
                   [&](const Windows& asked) { completion(listWindows(asked.target)); },
                   [&](const Tile& asked) { completion(tile(asked)); },
                   [&](const Preset& asked) { completion(applyPreset(asked)); },
                   [&](const NextScreen& asked) { completion(moveToNextScreen(asked)); },
                   [&](const Place& asked) { completion(place(asked)); },
                   [&](Undo) { completion(CLIReplies::outcome(arranger_.undo())); },
                   [&](const RestoreWorkspace& asked) { restore(asked.name, completion); },
                   [&](const SaveWorkspace& asked) { completion(save(asked, allowOverwrite)); },
               },
               request);
}

CLIResponse CLIHandler::status() const {
    // Status is answered without the permission too, and still as a success. The message then
    // carries the same text as a refused command, and the "accessibility" item gives the plain
    // value.
    const bool trusted = arranger_.windows().isTrusted();
    const auto state = trusted ? L("動作中", "running") : CLIReplies::outcome(Arranger::NotTrusted{}).message;
    const CLIResponse::Item item{
        {"version", concat(programVersion())},
        {"accessibility", concat(trusted)},
        {"groups", concat(groups_.groups().size())},
        {"workspaces", concat(workspaces_.workspaces().size())},
        {"screens", concat(arranger_.screens().all().size())},
    };
    return {true, concat("Kestrun ", programVersion(), L("：", ": "), state), Items{item}};
}

CLIResponse CLIHandler::listGroups() const {
    Items items;
    for (const auto& group : groups_.groups())
        items.push_back({{"name", group.name},
                         {"apps", joined(group.bundleIDs, ",")},
                         {"running", concat(arranger_.windows().runningMemberCount(group))}});
    return listing(std::move(items), L("個のグループ", "group(s)"));
}

CLIResponse CLIHandler::listWorkspaces() const {
    Items items;
    for (const auto& workspace : workspaces_.workspaces())
        items.push_back({{"name", workspace.name},
                         {"windows", concat(workspace.slots.size())},
                         {"launchMissingApps", concat(workspace.launchMissingApps)}});
    return listing(std::move(items), L("個のワークスペース", "workspace(s)"));
}

// Without a target, the windows are gathered app by app. Minimized ones are included either way.
CLIResponse CLIHandler::listWindows(const std::optional<CLITarget>& target) const {
    const auto& windows = arranger_.windows();
    Items items;
    const auto list = [&](const Target& listed) {
        for (const auto& window : windows.windows(listed, /*includeMinimized=*/true))
            items.push_back(itemOf(window, windows, arranger_.screens()));
    };
    if (target) {
        const auto resolved = resolve(*target);
        // Only a target that can't be resolved is an error; one without windows gives an empty
        // list and succeeds.
        if (!resolved) return CLIReplies::notFound(*target);
        list(*resolved);
    } else {
        for (const auto& app : windows.applicationsWithWindows()) list(Target::app(app.pid));
    }
    return listing(std::move(items), L("枚のウインドウ", "window(s)"));
}

CLIResponse CLIHandler::tile(const CLIRequests::Tile& request) {
    // The area is checked first, so a faulty one is reported even if the target is wrong as well.
    if (request.area && !isUsableArea(*request.area)) return CLIResponse::failure(CLIParser::areaMessage());
    const auto target = resolve(request.target);
    if (!target) return CLIReplies::notFound(request.target);
    return CLIReplies::outcome(arranger_.tile(target, request.area));
}

CLIResponse CLIHandler::applyPreset(const CLIRequests::Preset& request) {
    const auto target = resolve(request.target);
    if (!target) return CLIReplies::notFound(request.target);
    // The target can resolve and still have no focused window, which is answered as NoWindow
    // rather than as a target not found.
    const auto window = arranger_.focusedWindow(target);
    return CLIReplies::outcome(window ? arranger_.applyPreset(request.preset, *window)
                                      : Arranger::NoWindow{});
}

CLIResponse CLIHandler::moveToNextScreen(const CLIRequests::NextScreen& request) {
    const auto target = resolve(request.target);
    if (!target) return CLIReplies::notFound(request.target);
    return CLIReplies::outcome(arranger_.moveToNextScreen(target));
}

CLIResponse CLIHandler::place(const CLIRequests::Place& request) {
    const auto& grid = request.slot.grid;
    // Refused before the target is looked up and before the grid is used to work out a cell.
    if (grid.cols < 1 || grid.rows < 1) return CLIResponse::failure(CLIParser::gridMessage());
    const auto target = resolve(request.target);
    if (!target) return CLIReplies::notFound(request.target);

    // A missing title and an empty one mean the same: the target's focused window. Only a search
    // by title also considers minimized windows.
    const auto title = request.title.value_or("");
    const auto window =
        title.empty() ? arranger_.focusedWindow(target)
                      : windowTitled(title, arranger_.windows().windows(*target, /*includeMinimized=*/true));
    if (!window && !title.empty())
        return CLIResponse::failure(
            L(concat("タイトルに", inQuotes(title), "を含むウインドウは見つかりません"),
              concat("No window with ", inQuotes(title), " in its title")));
    if (!window) return CLIReplies::outcome(Arranger::NoWindow{});

    const auto& screens = arranger_.screens();
    // A display that was named is never replaced by another: if it is missing, the request fails
    // with the names that exist. The window's own display, or the mouse's, serves only when none
    // was named.
    const auto screen =
        request.screen ? screenNamed(*request.screen, screens) : currentScreen(*window, screens);
    if (!screen && request.screen) return screenNotFound(*request.screen, screens);
    if (!screen) return CLIReplies::outcome(Arranger::NoWindow{});
    // A request line can name any grid, and a cell of no size makes a frame that nobody could use.
    const auto cell = grid.cellSize(screen->visibleFrame, arranger_.gap());
    if (cell.width < 1 || cell.height < 1)
        return CLIResponse::failure(L(concat("グリッド ", grid.label(), " はこの画面には細かすぎます"),
                                      concat("The grid ", grid.label(), " is too fine for this display")));
    return CLIReplies::outcome(arranger_.place(*window, request.slot, *screen));
}

void CLIHandler::restore(const std::string& name, const CLIResponse::Completion& completion) {
    const auto workspace = named(name, workspaces_.workspaces());
    if (!workspace)
        return completion(CLIResponse::failure(L(
            concat("ワークスペース", inQuotes(name), "は見つかりません（kstr workspace list で一覧を表示）"),
            concat("Workspace ", inQuotes(name), " not found (run kstr workspace list to see them)"))));

    // The callback may run after this method has returned, so it holds its own copies of the
    // completion and the name. That name has the stored spelling, which may differ from the
    // request's in case.
    workspaceService_.restore(*workspace, [completion, storedName = workspace->name](const auto& result) {
        completion(CLIReplies::restored(storedName, result));
    });
}

CLIResponse CLIHandler::save(const CLIRequests::SaveWorkspace& request, bool allowOverwrite) {
    const auto existing = named(request.name, workspaces_.workspaces());
    // Replacing keeps the stored spelling: a request for "work" that finds "Work" saves and
    // reports "Work". Both possible sources of this reference last until the method ends.
    const auto& name = existing ? existing->name : request.name;
    // Refused before the capture, so nothing is recorded or changed.
    if (existing && !allowOverwrite)
        return CLIResponse::failure(
            L(concat("ワークスペース", inQuotes(name), "はすでにあります（URL からは上書きできません）"),
              concat("Workspace ", inQuotes(name), " already exists (URLs can't replace it)")));

    auto workspace = workspaceService_.capture(name, request.launchMissingApps);
    // Built now because the workspace is moved into the store below, and its slots can't be
    // counted after that.
    const auto count =
        L(concat("（", workspace.slots.size(), " 枚）"), concat(" (", workspace.slots.size(), " windows)"));
    if (!existing) {
        const auto saved = workspaces_.add(std::move(workspace));
        // The reason is read without a further check, so a failed result must carry one. The same
        // holds for the update below.
        if (!saved) return notSaved(name, *saved.failure);
        return CLIResponse::success(L(inQuotes(name) + "を保存しました", "Saved " + inQuotes(name)) + count);
    }
    // The new capture takes over the old id, so that it stands for the stored workspace. The rest
    // comes from the capture, including launchMissingApps, which follows this request and not the
    // earlier setting.
    workspace.id = existing->id;
    const auto saved = workspaces_.update(std::move(workspace));
    if (!saved) return notSaved(name, *saved.failure);
    return CLIResponse::success(L(concat(inQuotes(name), "を今の配置で上書きしました", count),
                                  concat("Replaced ", inQuotes(name), " with the current layout", count)));
}

// An empty result means that no app or group matches, and callers answer it with notFound. All
// apps always resolve, even when none has a window.
std::optional<Target> CLIHandler::resolve(const CLITarget& target) const {
    const auto& windows = arranger_.windows();
    return std::visit(
        Overloaded{
            [&](CLITargets::Frontmost) { return windows.resolve(std::nullopt); },
            [&](const CLITargets::App& app) { return findApp(app.text, windows.applications()); },
            [&](const CLITargets::Group& wanted) {
                // Only the name decides here: a group resolves even if none of its apps is
                // running, and the later steps find out that there are no windows.
                const auto group = named(wanted.name, groups_.groups());
                return group ? std::optional(Target::group(*group)) : std::nullopt;
            },
            [](CLITargets::All) { return std::optional(Target::allApps()); },
        },
        target);
}

} // namespace kestrun
