// Carrying out what the user chose in the panel.

#include "ui/hud/controller/HUDController.h"

#include <algorithm>

namespace kestrun {
namespace {

/// How long a restored workspace gets to settle before the list is read again.
constexpr double restoreSettleTime = 1.2;

} // namespace

void HUDController::run(const HUDAction& action, const std::vector<AXWindow>& windows, const Screen& screen) {
    if (action.isGlobal) return runGlobal(action);
    if (action.command == Command::undo) return finish(arranger_.undo());
    if (action.command == Command::tileFrontmostApp) return tile(action, windows, screen);

    if (!confirmListed(windows, screen)) return;
    const auto& window = windows.front();
    window.unminimize();
    const auto preset = action.preset();
    finish(preset ? arranger_.applyPreset(*preset, window, action.step)
                  : arranger_.moveToNextScreen(std::nullopt, window));
}

void HUDController::runGlobal(const HUDAction& action) {
    // The user is about to draw on the screen that the panel covers.
    const bool choosesRange = action.command == Command::rangeTile;
    if (choosesRange) hide();
    performCommand(action.command, model_.selectedAppsTarget());
    if (!choosesRange) afterAction();
}

void HUDController::tile(const HUDAction& action, const std::vector<AXWindow>& windows,
                         const Screen& screen) {
    const auto frames = action.key == HUDKey::tileSelected
                            ? model_.arrangedFrames(static_cast<int>(windows.size()), false)
                            : std::nullopt;
    if (!frames)
        finish(arranger_.tileWindows(windows, screen, std::nullopt, true, true));
    else if (confirmListed(windows, screen))
        finish(arranger_.applyFrames(paired(windows, *frames)));
}

void HUDController::place(const GridSlot& slot, const AXWindow& window, const Screen& screen) {
    if (confirmListed({window}, screen)) finish(arranger_.place(window, slot, screen));
}

void HUDController::raise(const AXWindow& window) {
    hide();
    window.unminimize();
    window.raise();
    arranger_.windows().applications().activate(window.pid());
    if (!restackTask_) return;

    // The restacking that is under way would bury the window again.
    auto order = windowsOf(model_.windows());
    std::ranges::stable_partition(order, [&window](const AXWindow& each) { return each == window; });
    restack(std::move(order));
}

/// Whether the windows still are what the list says. If one has closed or left the display, the user is told
/// and gets a fresh list to try again with.
bool HUDController::confirmListed(const std::vector<AXWindow>& windows, const Screen& screen) {
    const auto isOnScreen = [&](const AXWindow& window) {
        const auto frame = window.frame();
        return frame && arranger_.screens().isOn(*frame, screen);
    };
    if (!windows.empty() && std::ranges::all_of(windows, isOnScreen)) return true;
    model_.reloadWindows();
    report(Arranger::NoWindow{});
    return false;
}

void HUDController::finish(const Arranger::Outcome& outcome) {
    report(outcome);
    afterAction();
}

void HUDController::afterAction() {
    model_.setCanUndo(arranger_.canUndo());
    if (!model_.keepOpen()) return hide();

    std::vector<AXWindow> minimized;
    for (const auto& row : model_.windows())
        if (row.minimized) minimized.push_back(row.window);
    model_.reloadKeepingSelection();
    // The window manager gives a window that it brings back the keyboard, as it does one that is raised.
    const bool broughtBack = std::ranges::any_of(model_.windows(), [&](const HUDWindow& row) {
        return !row.minimized && std::ranges::find(minimized, row.window) != minimized.end();
    });
    if (!broughtBack) return;
    holdKeyboard();
    settle(Reselect::all);
}

void HUDController::connectWorkspaces(WorkspaceStore& store, std::function<void()> save,
                                      std::function<void(const Workspace&)> restore,
                                      std::function<void()> manage) {
    model_.setWorkspaceStore(store);
    model_.onSaveWorkspace = std::move(save);
    model_.onManageWorkspaces = std::move(manage);
    model_.onRestoreWorkspace = [this, restore = std::move(restore)](const Workspace& workspace) {
        restore(workspace);
        delays_.after(restoreSettleTime, [this] {
            if (!isVisible()) return;
            model_.reloadWindows();
            model_.setCanUndo(arranger_.canUndo());
        });
    };
}

void HUDController::connectGroups(GroupStore& store, std::function<void()> edit) {
    model_.setGroupStore(store);
    model_.onEditGroups = std::move(edit);
    model_.onTileGroup = [this](const AppGroup& group) {
        const auto area = model_.screen() ? std::optional(model_.area()) : std::nullopt;
        finish(arranger_.tile(Target::group(group), area));
    };
}

void HUDController::connectRules(
    RuleStore& store, std::function<std::optional<Arranger::Outcome>(const Rule&, const AXWindow&)> perform,
    std::function<void()> edit, std::function<void(bool)> setEnabled) {
    model_.setRuleStore(store);
    model_.onEditRules = std::move(edit);
    model_.onRulesEnabledChanged = std::move(setEnabled);
    model_.onApplyRule = [this, perform = std::move(perform)](const Rule& rule) {
        const auto window = model_.windowFor(rule);
        if (!window) return report(Arranger::NoWindow{});
        if (const auto outcome = perform(rule, *window)) report(*outcome);
        afterAction();
    };
}

} // namespace kestrun
