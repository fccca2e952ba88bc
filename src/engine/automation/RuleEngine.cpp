/*
 * Watches the applications that rules name and carries out the first matching rule on each new
 * window. Launches and terminations lead to refresh, which brings the observers in line with the
 * rules. An observer's callback waits, then apply filters the window, finds a rule and hands it to
 * perform. Presets and slots are carried out at once, whereas a re-tile for a new window is put
 * off through the debouncer. Deferred work goes through delays_, and its callbacks use this
 * object.
 */
#include "engine/automation/RuleEngine.h"

#include "core/text/Concat.h"
#include "engine/automation/WorkspaceService.h"
#include "engine/stores/RuleStore.h"
#include "engine/stores/Settings.h"
#include "platform/Accessibility.h"
#include "platform/Log.h"

namespace kestrun {

namespace {

constexpr Log logger{"Rules"};

/// A new window gets its title and its own idea of a frame only after it has appeared.
constexpr double settleDelay = 0.3;
constexpr double retileDelay = 0.4;
/// An application may not be ready to be watched at the moment it is announced.
constexpr double secondRefreshDelay = 1.5;

} // namespace

RuleEngine::RuleEngine(RuleStore& store, Arranger& arranger, Settings& settings, Scheduler& scheduler)
    : store_(store), arranger_(arranger), settings_(settings), scheduler_(scheduler), debouncer_(retileDelay),
      delays_(scheduler) {}

void RuleEngine::start() {
    // The second pass retries an application that observe could not watch yet. Processes that
    // already have an observer are skipped by refresh.
    const auto refreshTwice = [this] {
        refresh();
        delays_.after(secondRefreshDelay, [this] { refresh(); });
    };
    const Applications& applications = arranger_.windows().applications();
    launches_ = applications.launched.connect(refreshTwice);
    terminations_ = applications.terminated.connect(refreshTwice);
    refresh();
}

void RuleEngine::refresh() {
    const WindowService& windows = arranger_.windows();
    std::set<Pid> wanted;
    // With the setting off or the permission missing, wanted stays empty and the erase below ends
    // every observation.
    if (settings_.rulesEnabled() && windows.isTrusted()) {
        const auto watched = Rules::watchedApps(store_.rules());
        for (const auto& app : windows.applications().running())
            if (app.bundleID && watched.contains(*app.bundleID)) wanted.insert(app.pid);
    }

    std::erase_if(observers_, [&wanted](const auto& observer) { return !wanted.contains(observer.first); });
    for (const Pid pid : wanted)
        if (!observers_.contains(pid)) observe(pid);
}

void RuleEngine::observe(Pid pid) {
    Accessibility& accessibility = arranger_.windows().accessibility();
    const auto windowCreated = [this, &accessibility, pid](Element element) {
        delays_.after(settleDelay, [this, window = AXWindow(accessibility, element, pid)] { apply(window); });
    };
    // A failed observation leaves no entry, so the next refresh tries this process again.
    if (auto observer = accessibility.observe(pid, Accessibility::Notification::windowCreated, windowCreated))
        observers_.emplace(pid, std::move(observer));
    else
        logger.info(concat("app ", pid, " not ready for observation"));
}

void RuleEngine::apply(const AXWindow& window) {
    // Checked again here, since the setting may have been turned off during the settle delay.
    if (!settings_.rulesEnabled()) return;
    if (!window.isStandard() || window.isFullScreen() || window.isMinimized()) return;
    const auto bundleID = arranger_.windows().bundleID(window.pid());
    const auto rule = Rules::firstMatch(store_.rules(), bundleID, window.title());
    if (!rule) return;

    logger.info(concat("rule matched for ", bundleID.value_or("?")));
    perform(*rule, window, false);
}

std::optional<Arranger::Outcome> RuleEngine::perform(const Rule& rule, const AXWindow& window,
                                                     bool immediately) {
    if (const auto* preset = std::get_if<PresetCommand>(&rule.action.value))
        return arranger_.applyPreset(*preset, window);
    if (const auto* slot = std::get_if<RuleAction::Slot>(&rule.action.value))
        return placeInSlot(window, *slot);

    // An action that is neither a preset nor a slot is treated as a re-tile.
    const auto screen = arranger_.screens().screenOf(window);
    if (immediately) return retile(window.pid(), screen);
    scheduleRetile(window.pid(), screen);
    return std::nullopt;
}

Arranger::Outcome RuleEngine::placeInSlot(const AXWindow& window, const RuleAction::Slot& action) {
    const ScreenService& screens = arranger_.screens();
    auto screen =
        action.screen ? WorkspaceService::screenNamed(*action.screen, screens) : screens.screenOf(window);
    // Covers a window whose own display can't be determined. If this finds none either, the result
    // is NoWindow.
    if (!screen) screen = screens.screenWithMouse();
    if (!screen) return Arranger::NoWindow{};
    return arranger_.place(window, action.slot, *screen);
}

Arranger::Outcome RuleEngine::retile(Pid pid, const std::optional<Screen>& screen) {
    return arranger_.tile(Target::app(pid), screen ? std::optional(screen->visibleFrame) : std::nullopt);
}

void RuleEngine::scheduleRetile(Pid pid, const std::optional<Screen>& screen) {
    const auto program = programOf(pid, arranger_.windows().bundleID(pid));
    // Each call starts a timer of its own that remembers its own deadline. When the timer ends,
    // fire decides by that deadline whether this call re-tiles, so the pid and screen used are
    // those of the call that goes through.
    const double deadline = debouncer_.schedule(program, scheduler_.now());
    delays_.after(debouncer_.interval(), [this, program, pid, screen, deadline] {
        if (debouncer_.fire(program, deadline)) retile(pid, screen);
    });
}

} // namespace kestrun
