#pragma once

#include "app/BundleInfo.h"
#include "app/Feedback.h"
#include "app/SystemTilingAlert.h"
#include "app/update/AppUpdater.h"
#include "control/CLIHandler.h"
#include "control/CLIServer.h"
#include "control/URLRelay.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "ui/drag/DragController.h"
#include "ui/drag/palette/MiniPaletteController.h"
#include "ui/drag/range/RangeSelector.h"
#include "ui/editors/groups/GroupEditorController.h"
#include "ui/editors/rules/RuleEditorController.h"
#include "ui/editors/workspaces/WorkspaceManagerController.h"
#include "ui/guide/about/AboutController.h"
#include "ui/guide/manual/ManualController.h"
#include "ui/guide/welcome/OnboardingController.h"
#include "ui/hud/controller/HUDController.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/windows/PermissionPrompt.h"
#include "ui/menu/StatusBarController.h"
#include "ui/settings/SettingsPanelController.h"

namespace kestrun {

/// Owns every long-lived object of the program, wires them together and carries out the user's commands.
///
/// Controllers cost nothing until their window first opens, so they all exist from the start.
class AppDelegate {
public:
    /// Loads the saved data. `quit` ends the event loop.
    AppDelegate(const Platform& platform, const BundleInfo& bundle, std::function<void()> quit);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    /// Starts listening to keys, the mouse, sockets and new windows. It moves no window.
    void applicationDidFinishLaunching();

    /// Carries out a kestrun:// URL, which may come from anywhere.
    void open(const std::string& url);

    /// Without a target, a command acts on the front application.
    void perform(const Command& command, const std::optional<Target>& target = std::nullopt);
    void restore(const Workspace& workspace);

    /// Whether or not the rule is enabled or its title condition is met.
    void applyRuleNow(const Rule& rule);
    void useFavorite(const PlacementFavorite& favorite);
    void saveWorkspaceQuickly();

    /// Registers all shortcuts anew, and gives the commands whose shortcut was refused.
    std::vector<Command> registerShortcuts();

private:
    void connectStatusBar();
    void connectEditors();
    void connectLayoutPanel();
    void connectSettings();
    void connectPalettes();
    void connectGuides();
    void followCompositor();
    void followWindowManager();
    void tellAtStart(const std::vector<Command>& refused);
    std::vector<UnreadableFile> unreadableFiles() const;
    std::string trayNotice(const std::vector<Command>& refused) const;
    void greetUser(bool trusted);
    void askForPermission();
    void openPermissionSettings();
    void watchPermission();
    void permissionArrived();
    void checkSystemTilingSoon();

    /// Gives the not-trusted feedback when windows can't be moved.
    bool ensureTrusted();
    void report(const Arranger::Outcome& outcome) { feedback_.report(outcome); }
    void applyPreset(PresetCommand preset, const std::optional<Target>& target);
    void beginRangeTile(const std::optional<Target>& target);
    Arranger::Outcome arrange(const AXWindow& first, TileArrangement arrangement, const Screen& screen);

    const WindowService& windows() const { return engine_.arranger.windows(); }
    const ScreenService& screens() const { return engine_.arranger.screens(); }

    Platform platform_;
    Engine engine_;
    AppInfo appInfo_;
    UIContext ui_;
    PermissionPrompt permissionPrompt_;
    Feedback feedback_;
    SystemTilingAlert systemTiling_;
    AppUpdater updater_;
    StatusBarController statusBar_;
    GroupEditorController groupEditor_;
    RuleEditorController ruleEditor_;
    WorkspaceManagerController workspaceManager_;
    HUDController hud_;
    SettingsPanelController settingsPanel_;
    DragController drag_;
    MiniPaletteController miniPalette_;
    RangeSelector rangeSelector_;
    ManualController manual_;
    AboutController about_;
    OnboardingController onboarding_;
    CLIHandler cliHandler_;
    CLIServer cliServer_;
    URLRelay urlRelay_;

    Subscription permissionTimer_;
    Subscription tilingCheck_;
    std::vector<Subscription> connections_;
};

} // namespace kestrun
