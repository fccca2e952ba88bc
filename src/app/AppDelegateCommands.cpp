// What the shortcuts, the tray menu and the panels ask for.

#include "app/AppDelegate.h"

#include "core/base/Overloaded.h"
#include "core/text/Concat.h"
#include "core/text/Excerpt.h"

namespace kestrun {

// A command holds either a preset or an action. The preset is dealt with first, because std::get
// below throws when the value is not an action; a third kind of command would need its own branch
// before it.
void AppDelegate::perform(const Command& command, const std::optional<Target>& target) {
    if (const auto* preset = std::get_if<PresetCommand>(&command.value)) return applyPreset(*preset, target);

    auto& arranger = engine_.arranger;
    switch (std::get<Command::Action>(command.value)) {
    case Command::showHUD:
        // Opening the panel yields no outcome that could tell of missing trust, so it is checked
        // here. The arranger's commands below report the outcome they get.
        if (ensureTrusted()) hud_.toggle();
        return;
    case Command::showMiniPalette: return miniPalette_.toggle();
    case Command::tileFrontmostApp: return report(arranger.tile(target));
    // The target is passed over on purpose of the command: it means all applications, whichever
    // one is in front.
    case Command::tileAllApps: return report(arranger.tile(Target::allApps()));
    case Command::rangeTile: return beginRangeTile(target);
    case Command::moveToNextScreen: return report(arranger.moveToNextScreen(target));
    case Command::undo: return report(arranger.undo());
    }
}

bool AppDelegate::ensureTrusted() {
    if (windows().isTrusted()) return true;
    report(Arranger::NotTrusted{});
    return false;
}

void AppDelegate::applyPreset(PresetCommand preset, const std::optional<Target>& target) {
    if (!ensureTrusted()) return;
    const auto window = engine_.arranger.focusedWindow(target);
    report(window ? engine_.arranger.applyPreset(preset, *window) : Arranger::NoWindow{});
}

// Everything that can be missing is checked before the selector appears, so that the user doesn't
// choose a range for nothing. The range is chosen on the screen with the mouse.
void AppDelegate::beginRangeTile(const std::optional<Target>& target) {
    if (!ensureTrusted()) return;
    const auto resolved = windows().resolve(target);
    const auto screen = screens().screenWithMouse();
    if (!resolved || !screen || windows().windows(*resolved, engine_.settings.includeMinimized()).empty())
        return report(Arranger::NoWindow{});
    // The target is resolved beforehand and captured by value, so the choice made before the
    // selector opened still holds when the range arrives. Without a range, nothing is tiled or
    // reported.
    rangeSelector_.begin(*screen, [this, resolved](const std::optional<Rect>& range) {
        if (range) report(engine_.arranger.tile(resolved, range));
    });
}

std::vector<Command> AppDelegate::registerShortcuts() {
    // All keys are given up first. Otherwise a combination moved from one command to another could
    // clash with the program's own earlier registration.
    engine_.hotKeys.unregisterAll();
    std::vector<Command> failed;
    for (const auto& command : Command::allCases()) {
        const auto combo = engine_.settings.shortcut(command);
        // A command without a shortcut is no failure. With three commands, one without a key, one
        // accepted and one refused, the list holds just the refused one. The callback copies the
        // command, as the loop's variable is gone by the time a key is pressed.
        if (combo && !engine_.hotKeys.registerShortcut(*combo, [this, command] { perform(command); }))
            failed.push_back(command);
    }
    statusBar_.setFailedShortcuts(failed);
    return failed;
}

void AppDelegate::restore(const Workspace& workspace) {
    if (!ensureTrusted()) return;
    if (!engine_.workspaceService.appsToLaunch(workspace).empty())
        feedback_.notice(L("アプリを起動しています…", "Launching apps…"));
    // The name is copied because the result may arrive when the caller's workspace no longer
    // exists.
    engine_.workspaceService.restore(
        workspace, [this, name = workspace.name](const auto& result) { feedback_.report(result, name); });
}

void AppDelegate::applyRuleNow(const Rule& rule) {
    if (!ensureTrusted()) return;
    auto application = windows().frontmostApplication();
    // The front application is preferred when it is the one the rule names, which matters when
    // several instances run. Otherwise the first running instance is taken, and with none there is
    // no window to place.
    if (!application || application->bundleID != rule.app) {
        const auto instances = platform_.applications.withBundleID(rule.app);
        if (instances.empty()) return report(Arranger::NoWindow{});
        application = instances.front();
    }
    const auto window = windows().focusedWindow(application->pid);
    if (!window) return report(Arranger::NoWindow{});
    // The result may be empty, and then there is nothing to report.
    if (const auto outcome = engine_.ruleEngine.perform(rule, *window, /*immediately=*/true))
        report(*outcome);
}

void AppDelegate::useFavorite(const PlacementFavorite& favorite) {
    if (!ensureTrusted()) return;
    const auto window = windows().frontWindow();
    if (!window || !window->isStandard()) return report(Arranger::NoWindow{});
    auto screen = screens().screenOf(*window);
    // A window that belongs to no screen is placed on the one with the mouse.
    if (!screen) screen = screens().screenWithMouse();
    if (!screen) return report(Arranger::NoWindow{});

    auto& arranger = engine_.arranger;
    const Overloaded place{
        [&](const GridSlot& slot) {
            return arranger.applyFrames({{*window, slot.rect(screen->visibleFrame, engine_.settings.gap())}});
        },
        [&](const PlacementFavorite::Preset& saved) {
            return arranger.applyPreset(saved.preset, *window, saved.step);
        },
        [&](TileArrangement arrangement) { return arrange(*window, arrangement, *screen); },
    };
    report(std::visit(place, favorite.placement.value));
}

Arranger::Outcome AppDelegate::arrange(const AXWindow& first, TileArrangement arrangement,
                                       const Screen& screen) {
    // The given window stays at the head of the list, and the application's other windows on the
    // same screen follow. Minimized ones are left out whatever the settings say.
    std::vector list{first};
    for (const auto& window : windows().windows(Target::app(first.pid()), /*includeMinimized=*/false))
        if (window != first && screens().screenOf(window) == screen) list.push_back(window);

    // The frames are asked for by the number of windows: one window with two companions asks for
    // three. When the arrangement has none for that number, the same list is tiled in the ordinary
    // way with its order kept.
    const auto frames = TileArrangements::frames(arrangement, static_cast<int>(list.size()),
                                                 screen.visibleFrame, engine_.settings.gap());
    if (frames) return engine_.arranger.applyFrames(paired(list, *frames));
    return engine_.arranger.tileWindows(list, screen, std::nullopt, /*onlyOnScreen=*/true,
                                        /*keepOrder=*/true);
}

void AppDelegate::saveWorkspaceQuickly() {
    if (!ensureTrusted()) return;
    const auto name = Workspace::newName(engine_.workspaces.workspaces(), L("ワークスペース", "Workspace"));
    // The name is made new against the saved workspaces. Adding can still fail, and the reason is
    // then shown together with the name.
    const auto saved =
        engine_.workspaces.add(engine_.workspaceService.capture(name, /*launchMissingApps=*/true));
    if (!saved) return feedback_.saveFailed(name, *saved.failure);
    feedback_.notice(L(inQuotes(name) + "として保存しました", "Saved as " + inQuotes(name)));
}

} // namespace kestrun
