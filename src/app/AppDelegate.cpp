// Creating and wiring the program's parts. What the commands do is in AppDelegateCommands.cpp.

#include "app/AppDelegate.h"

#include "core/cli/CLIProtocol.h"
#include "core/cli/CLIUsageError.h"
#include "core/cli/URLCommand.h"
#include "core/settings/SettingsFile.h"
#include "core/text/Concat.h"
#include "engine/input/KeyNames.h"
#include "engine/stores/PanelAppearance.h"
#include "platform/Accessibility.h"
#include "platform/Log.h"
#include "platform/OwnWindows.h"
#include "platform/Preferences.h"
#include "platform/Shell.h"
#include "ui/kit/input/EditMenu.h"

namespace kestrun {
namespace {

constexpr Log appLog{"App"};
constexpr Log urlLog{"URL"};

// How long watchPermission() waits before each look at the trust state. The wait is set anew after
// a look that finds no trust.
constexpr double permissionInterval = 2;
constexpr double tilingCheckDelay = 1;

} // namespace

// The members come to life in the order the header declares them, not in the order of this list.
// engine_ and appInfo_ stand before ui_ and the controllers that are given them, and windows()
// already reads engine_. The Subscriptions are declared last and so are destroyed first, while the
// objects their callbacks use still exist. The callbacks hold this, which stays right because the
// class can be neither copied nor moved.
AppDelegate::AppDelegate(const Platform& platform, const BundleInfo& bundle, std::function<void()> quit)
    : platform_(platform), engine_(platform, SettingsFile::directory()),
      appInfo_(platform.applications, platform.installedApplications), ui_{platform.ownWindows,
                                                                           platform.screens,
                                                                           platform.scheduler,
                                                                           platform.keyboardLayout,
                                                                           platform.shell,
                                                                           appInfo_},
      permissionPrompt_(ui_), feedback_(ui_, [this] { askForPermission(); }),
      systemTiling_(ui_, platform.systemTiling, engine_.settings, feedback_),
      updater_(ui_, platform.preferences, bundle),
      statusBar_(ui_, {engine_.settings, engine_.groups, engine_.workspaces, engine_.rules}, windows()),
      groupEditor_(ui_, engine_.groups), ruleEditor_(ui_, engine_.rules),
      workspaceManager_(ui_, engine_.workspaces, engine_.workspaceService, platform.accessibility),
      hud_(ui_, engine_.arranger, engine_.settings),
      settingsPanel_(ui_, platform, engine_.settings,
                     {.apply = [this] { return registerShortcuts(); },
                      .suspend = [this] { engine_.hotKeys.unregisterAll(); }}),
      drag_(ui_, platform.input, engine_.arranger, engine_.settings),
      miniPalette_(ui_, platform.input, engine_.arranger, engine_.settings, engine_.workspaces),
      rangeSelector_(ui_), manual_(ui_, engine_.settings, engine_.hotKeys), about_(ui_),
      onboarding_(ui_, engine_.settings, windows(), engine_.hotKeys),
      cliHandler_(engine_.arranger, engine_.groups, engine_.workspaces, engine_.workspaceService),
      cliServer_(platform.scheduler, CLIProtocol::socketURL(),
                 [this](const CLIRequest& request, const CLIResponse::Completion& reply) {
                     // A request through the socket is handled with overwriting allowed, whereas
                     // open() passes false for a link.
                     cliHandler_.handle(request, /*allowOverwrite=*/true, reply);
                 }),
      urlRelay_(platform.scheduler, SettingsFile::directory(),
                [this](const std::string& url) { open(url); }) {
    statusBar_.onQuit = std::move(quit);
}

// The order matters. The callbacks are connected first, then the shortcuts and the other sources
// of input start, and the greeting comes last. tellAtStart() must run before greetUser(): on a
// first run it puts the notice into onboarding_.onClosed, which has to be set before the guide
// opens.
void AppDelegate::applicationDidFinishLaunching() {
    EditMenu::install();
    // Comes before anything that can open a panel, so that the first one already has the right
    // appearance.
    followCompositor();
    followWindowManager();
    connectStatusBar();
    connectEditors();
    connectLayoutPanel();
    connectSettings();
    connectPalettes();
    connectGuides();
    // The argument is worked out first, so the shortcuts are registered before the notice is
    // built. trayNotice() needs the refused commands to know whether it may name the key of the
    // layout panel.
    tellAtStart(registerShortcuts());
    // Drags, requests and links can come in from here on, and they find their callbacks in place.
    drag_.start();
    cliServer_.start();
    urlRelay_.start();
    // Connected before the engine starts, so that no change of the rules after the start goes
    // without a refresh.
    connections_.push_back(engine_.rules.changed.connect([this] { engine_.ruleEngine.refresh(); }));
    engine_.ruleEngine.start();

    const bool trusted = windows().isTrusted();
    appLog.info(concat("launched, accessibility trusted: ", trusted));
    greetUser(trusted);
    // Polling is needed only when the program starts without trust. Later changes arrive through
    // trustChanged, see followWindowManager().
    if (!trusted) watchPermission();
}

// Asks afresh on each call, the engine's files first and the preferences last. tellAtStart() calls
// it twice: at once for the log, and again when the notice is shown.
std::vector<UnreadableFile> AppDelegate::unreadableFiles() const {
    auto files = engine_.unreadableFiles();
    if (auto preferences = platform_.preferences.unreadable()) files.push_back(std::move(*preferences));
    return files;
}

// What the user must know as the program starts comes in one toast, as a second would replace the first: the
// files that could not be read, whose contents are missing from every list, and a missing tray, without which
// nothing else would show that the program runs, nor lead to its menu.
void AppDelegate::tellAtStart(const std::vector<Command>& refused) {
    const auto unreadable = unreadableFiles();
    // Logged right away, even when the notice has to wait for the welcome guide to close.
    for (const auto& file : unreadable) file.log.warning(file.logLine());
    const bool hasTray = platform_.ownWindows.hasTray();
    if (!hasTray) appLog.info("no tray is running; the icon appears as soon as one starts");
    // The tray is looked at here and again in tell. If it is missing now but comes while the guide
    // is open, the later look leaves its part out.
    if (unreadable.empty() && hasTray) return;

    // Built when it is shown, so that it says where each file is kept by then, and whether a tray came.
    auto tell = [this, refused] {
        std::string text;
        double duration = 0;
        for (const auto& file : unreadableFiles()) {
            text += concat(text.empty() ? "" : "\n\n", file.notice());
            // The toast stays longer the more there is to read: the first file counts twice, each
            // further one once, and the tray part below twice. Two unreadable files without a tray
            // give 2 + 1 + 2 = 5 times Toast::lengthy.
            duration += duration == 0 ? Toast::lengthy * 2 : Toast::lengthy;
        }
        if (!platform_.ownWindows.hasTray()) {
            text += concat(text.empty() ? "" : "\n\n", trayNotice(refused));
            duration += Toast::lengthy * 2;
        }
        // The text is empty when everything was put right between the launch and this moment, and
        // then no toast appears.
        if (!text.empty()) feedback_.notice(text, duration);
    };
    // On a first run the notice would cover the buttons of the guide, which opens at the end of the launch.
    // It comes once the guide is closed, when the user looks for the icon that its last page speaks of.
    if (engine_.settings.onboardingCompleted()) return tell();
    // The lambda is mutable because it moves tell out of its own capture when it runs.
    onboarding_.onClosed = [this, tell = std::move(tell)]() mutable {
        // Told once: the guide may be opened again from About. The function outlives this callback.
        const auto once = std::move(tell);
        // This assignment may destroy the closure that is running, along with its captures.
        // Nothing after it may use them, and the local function is all that is still needed.
        onboarding_.onClosed = [] {};
        once();
    };
}

std::string AppDelegate::trayNotice(const std::vector<Command>& refused) const {
    const auto panelKey = engine_.settings.shortcut(Command::showHUD);
    // The key is named only when a shortcut is set and its registration was not refused. This also
    // guards the next line, which reads panelKey only when works is true.
    const bool works = panelKey && std::ranges::find(refused, Command(Command::showHUD)) == refused.end();
    const auto key = works ? KeyNames::displayName(*panelKey, platform_.keyboardLayout) : "";
    const auto reach =
        works ? L(concat("配置パネルは ", key, " で開けます。設定はパネルの歯車から開けます。"),
                  concat("Open the layout panel with ", key, "; Settings is under its gear."))
              : L("配置パネルを開くキーが使えないため、メニューと設定はトレイが動くまで開けません。",
                  "The layout panel has no key that works, so the menu and Settings wait for a tray.");
    return L(concat("トレイが動いていないため、Kestrun のアイコンを置けません。\n", reach,
                    "\nトレイが起動すると、すぐにアイコンが現れます。"),
             concat("No tray is running, so Kestrun's icon has nowhere to go.\n", reach,
                    "\nThe icon appears as soon as a tray starts."));
}

// On a first run the welcome guide itself leads to the permission and asks about tiling.
void AppDelegate::greetUser(bool trusted) {
    // Just one of the three happens. When the permission is missing on a later run, the tiling
    // check is not dropped: permissionArrived() schedules it once the permission is there.
    if (!engine_.settings.onboardingCompleted())
        onboarding_.show();
    else if (trusted)
        checkSystemTilingSoon();
    else
        permissionPrompt_.show();
}

void AppDelegate::connectStatusBar() {
    // Bound through a member pointer, perform() loses its default argument, so a caller has to
    // pass a target too, even an empty one.
    statusBar_.perform = std::bind_front(&AppDelegate::perform, this);
    statusBar_.updater = updater_.controller();
    statusBar_.onOpenPermission = [this] { openPermissionSettings(); };
    statusBar_.onRestoreWorkspace = std::bind_front(&AppDelegate::restore, this);
    statusBar_.onApplyRule = std::bind_front(&AppDelegate::applyRuleNow, this);
    statusBar_.onUseFavorite = std::bind_front(&AppDelegate::useFavorite, this);
    statusBar_.onRulesToggled = [this] { engine_.ruleEngine.refresh(); };
}

void AppDelegate::connectEditors() {
    statusBar_.onEditGroups = [this] { groupEditor_.show(); };
    statusBar_.onEditRules = [this] { ruleEditor_.show(); };
    statusBar_.onManageWorkspaces = [this] { workspaceManager_.show(); };
    statusBar_.onSaveWorkspace = [this] { workspaceManager_.promptSave(); };
    workspaceManager_.onRestore = std::bind_front(&AppDelegate::restore, this);
    // Goes through report() like the outcome of any command, so the user gets the beep, the toast
    // and the permission prompt.
    workspaceManager_.onNotTrusted = [this] { report(Arranger::NotTrusted{}); };
    workspaceManager_.onSaveFailed = [this](const std::string& name, const std::string& reason) {
        feedback_.saveFailed(name, reason);
    };
}

void AppDelegate::connectLayoutPanel() {
    hud_.connectWorkspaces(
        engine_.workspaces, [this] { saveWorkspaceQuickly(); }, std::bind_front(&AppDelegate::restore, this),
        [this] { workspaceManager_.show(); });
    hud_.connectGroups(engine_.groups, [this] { groupEditor_.show(); });
    // The panel names the window itself and gets the result back. applyRuleNow(), which serves the
    // menu, has to find a window and reports the outcome on its own.
    const auto applyRule = [this](const Rule& rule, const AXWindow& window) {
        return engine_.ruleEngine.perform(rule, window, /*immediately=*/true);
    };
    const auto enableRules = [this](bool enabled) {
        // Stored before the refresh, so that whatever the rule engine reads from the settings then
        // is already new.
        engine_.settings.setRulesEnabled(enabled);
        engine_.ruleEngine.refresh();
    };
    hud_.connectRules(
        engine_.rules, applyRule, [this] { ruleEditor_.show(); }, enableRules);
    hud_.report = std::bind_front(&AppDelegate::report, this);
    hud_.performCommand = std::bind_front(&AppDelegate::perform, this);
    // The menu belongs to the status bar, and the panel borrows it. This way it can be reached
    // without a tray icon.
    hud_.showMenu = [this](HUDMenu menu) { statusBar_.popUpMenu(menu); };
}

void AppDelegate::connectPalettes() {
    drag_.onPaletteReleased = [this](const AXWindow& window, const Screen& screen, const Rect& frame) {
        // Only the origin of the frame is handed on, as the place where the palette opens.
        miniPalette_.open(window, screen, frame.origin());
    };
    miniPalette_.report = std::bind_front(&AppDelegate::report, this);
    miniPalette_.onRestoreWorkspace = std::bind_front(&AppDelegate::restore, this);
}

void AppDelegate::connectSettings() {
    statusBar_.onShowSettings = [this](std::optional<SettingsSection> section) {
        settingsPanel_.show(section);
    };

    auto& model = settingsPanel_.model();
    model.updater = updater_.controller();
    model.onLanguageChanged = [this] {
        feedback_.notice(L("表示言語を切り替えました。開いているパネルは開き直すと切り替わります",
                           "Language changed. Open panels switch when reopened"));
    };
    model.onRulesToggled = [this] { engine_.ruleEngine.refresh(); };
    model.onCheckSystemTiling = [this] { systemTiling_.checkNow(); };
    model.onRestoreSystemTiling = [this] { systemTiling_.restore(); };
    model.onOpenTilingSettings = [this] { systemTiling_.openSystemSettings(); };
    // Restoring is possible only while the list of features that Kestrun turned off has an entry.
    model.canRestoreSystemTiling = [this] { return !systemTiling_.turnedOffByKestrun().empty(); };
    model.systemTilingOffWithoutRecord = [this] { return systemTiling_.offWithoutRecord(); };
    // The capture refers to the model itself, not to the local name, so it stays good after this
    // function returns. The subscription is kept in connections_, which is destroyed before
    // settingsPanel_.
    connections_.push_back(systemTiling_.answered.connect([&model] { model.refresh(); }));
}

void AppDelegate::connectGuides() {
    const auto showManual = [this] { manual_.show(); };
    statusBar_.onShowManual = showManual;
    statusBar_.onShowAbout = [this] { about_.show(); };
    about_.onOpenManual = showManual;
    about_.onShowOnboarding = [this] { onboarding_.show(); };
    onboarding_.onOpenManual = showManual;
    // The same path as from the status bar: the permission prompt appears as well as the system's
    // settings.
    onboarding_.onOpenSettings = [this] { openPermissionSettings(); };
    onboarding_.readSystemTiling = [this] { return systemTiling_.enabledFeatures(); };
    onboarding_.turnOffSystemTiling = [this] { systemTiling_.turnOffEnabled(); };
}

void AppDelegate::followCompositor() {
    // Bound to what the member platform_ holds, not to a local, as the copy given to connect() is
    // called long after this function ends. Both properties are read anew each time; when nothing
    // blurs behind the windows, the panels are told to reduce transparency.
    const auto follow = [&desktop = platform_.ownWindows] {
        PanelAppearance::shared().setCanBlend(desktop.hasCompositor());
        PanelAppearance::shared().setReduceTransparency(!desktop.blursBehind());
    };
    // The signal tells of changes only, so the state at launch has to be read once by hand.
    follow();
    connections_.push_back(platform_.ownWindows.compositorChanged.connect(follow));
}

// A window manager may crash or be replaced at any time, and nothing is to stay broken once one is back.
void AppDelegate::followWindowManager() {
    // The icon follows the trust both ways, while the rest is for its return only. A poll begun at
    // launch is not stopped here, so permissionArrived() may still run afterwards and close the
    // prompt and refresh the rules a second time. Both steps must bear being repeated.
    connections_.push_back(platform_.accessibility.trustChanged.connect([this] {
        statusBar_.updateIcon();
        if (!windows().isTrusted()) return;
        permissionPrompt_.close();
        engine_.ruleEngine.refresh();
    }));
}

// Also the callback given to feedback_, so it runs after each outcome that reports missing trust,
// not just at launch.
void AppDelegate::askForPermission() {
    permissionPrompt_.show();
    statusBar_.updateIcon();
}

void AppDelegate::openPermissionSettings() {
    askForPermission();
    platform_.shell.openSystemSettings();
}

void AppDelegate::watchPermission() {
    // Each timer fires once. While trust is missing, the callback calls this method again, and the
    // new subscription takes the place of the old one in permissionTimer_. The chain ends with the
    // first look that finds trust.
    permissionTimer_ = platform_.scheduler.after(permissionInterval, [this] {
        statusBar_.updateIcon();
        if (windows().isTrusted())
            permissionArrived();
        else
            watchPermission();
    });
}

// Reached only from the poll, whose chain ends here, so it follows a start without trust. The
// rules are refreshed in any case; the toast and the tiling check are left out while the guide is
// open.
void AppDelegate::permissionArrived() {
    permissionPrompt_.close();
    engine_.ruleEngine.refresh();
    // The welcome guide tells of it in its own way.
    if (onboarding_.window()) return;
    feedback_.notice(L("アクセシビリティが許可されました", "Accessibility access granted"));
    checkSystemTilingSoon();
}

void AppDelegate::checkSystemTilingSoon() {
    // Either greetUser() or permissionArrived() leads here in one run, since the poll starts only
    // when trust was missing at launch.
    tilingCheck_ = platform_.scheduler.after(tilingCheckDelay, [this] { systemTiling_.checkAtLaunch(); });
}

void AppDelegate::open(const std::string& url) {
    CLIRequest request;
    try {
        // Throws for a link that can't be understood. The user then gets the reason with a beep,
        // and nothing reaches cliHandler_.
        request = URLCommand::request(url);
    } catch (const CLIUsageError& error) {
        // The log gets Log::privateValue where the link would stand, here and in the reply below.
        urlLog.info(concat("rejected ", Log::privateValue, ": ", error.description));
        return feedback_.failure(error.description);
    }

    // A placement speaks for itself; saving or restoring a workspace may change nothing that can be seen.
    const bool confirms = std::holds_alternative<CLIRequests::RestoreWorkspace>(request) ||
                          std::holds_alternative<CLIRequests::SaveWorkspace>(request);
    // The callback takes a copy of confirms and doesn't touch the local request, so it may also
    // run after this method has returned. A failed reply is always shown. A link that tiles
    // windows stays silent on success, while one that restores a workspace brings a toast.
    cliHandler_.handle(request, /*allowOverwrite=*/false, [this, confirms](const CLIResponse& reply) {
        urlLog.info(concat(Log::privateValue, ": ", reply.ok, " ", reply.message));
        if (!reply.ok)
            feedback_.failure(reply.message);
        else if (confirms)
            feedback_.notice(reply.message);
    });
}

} // namespace kestrun
