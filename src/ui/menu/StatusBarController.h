/*
 * Declares the controller that joins the tray icon, its two menus and the stores they are filled
 * from. The owner constructs it, then assigns the callbacks and `updater`, and later passes in
 * what changes from outside through `updateIcon` and `setFailedShortcuts`.
 */
#pragma once

#include "engine/stores/GroupStore.h"
#include "engine/stores/RuleStore.h"
#include "engine/stores/Settings.h"
#include "engine/stores/WorkspaceStore.h"
#include "engine/windows/Target.h"
#include "engine/windows/WindowService.h"
#include "ui/kit/UIContext.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/links/HUDMenu.h"
#include "ui/kit/links/SettingsSection.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include <vector>

namespace kestrun {

class UpdateController;

/// The tray icon and its menu. The menu is built anew for each opening, and only forwards what is chosen.
class StatusBarController {
public:
    // Held as references, so all four must outlive the controller.
    struct Stores {
        Settings& settings;
        GroupStore& groups;
        WorkspaceStore& workspaces;
        RuleStore& rules;
    };

    StatusBarController(const UIContext& ui, Stores stores, WindowService windows);

    // Each callback must be assigned before its item can be chosen: calling an empty
    // `std::function` throws `std::bad_function_call`.
    std::function<void(const Command&, const std::optional<Target>&)> perform;
    std::function<void(const PlacementFavorite&)> onUseFavorite;
    std::function<void(const Workspace&)> onRestoreWorkspace;
    std::function<void(const Rule&)> onApplyRule;
    std::function<void(std::optional<SettingsSection>)> onShowSettings;
    std::function<void()> onOpenPermission;
    std::function<void()> onEditGroups;
    std::function<void()> onSaveWorkspace;
    std::function<void()> onManageWorkspaces;
    std::function<void()> onRulesToggled;
    std::function<void()> onEditRules;
    std::function<void()> onShowManual;
    std::function<void()> onShowAbout;
    std::function<void()> onQuit;
    // While null, the menu has no item for updates.
    UpdateController* updater = nullptr;

    /// Shows the warning variant while windows can't be moved.
    void updateIcon();

    void setFailedShortcuts(const std::vector<Command>& commands);

    /// Opens one submenu at the mouse, or the settings window.
    void popUpMenu(HUDMenu menu);

    QSystemTrayIcon& statusItem() { return statusItem_; }

private:
    void menuNeedsUpdate();
    void addCommand(const Command& command);
    void addFailedShortcuts();
    void fillGroups(QMenu& menu);
    void fillFavorites(QMenu& menu);
    void fillWorkspaces(QMenu& menu);
    void fillRules(QMenu& menu);
    void addRule(QMenu& menu, const Rule& rule);

    void tileGroup(Uuid id);
    void useFavorite(Uuid id);
    void restoreWorkspace(Uuid id);
    void applyRule(Uuid id);
    void toggleRule(Uuid id);
    void toggleRules();

    UIContext ui_;
    Stores stores_;
    WindowService windows_;
    std::vector<Command> failedShortcuts_;
    // Empty until the first `updateIcon`, which thereby always sets an icon.
    std::optional<bool> showsTrusted_;
    // Initialised from `ui_`, so it has to stay declared after it.
    Menus::KeptInside keptInside_{ui_.screens};
    QMenu menu_;
    QMenu popUp_;
    // Declared after `menu_`, and so destroyed before it: the tray item refers to that menu as its
    // context menu.
    QSystemTrayIcon statusItem_;
};

} // namespace kestrun
