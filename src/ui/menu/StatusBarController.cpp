/*
 * Builds the tray menu from the stores and the window service, and turns each choice into a
 * callback or a change in a store. `menu_` is emptied and refilled whenever it is about to show,
 * so a change elsewhere needs no notice to the menu; `popUpMenu` fills `popUp_` with one of the
 * same lists by the same `fill…` methods. Items for groups, favorites, workspaces and rules
 * capture an id, and the methods at the end look that id up again on the click and do nothing if
 * it is gone. The icon is apart from this: it changes only through `updateIcon`.
 */
#include "ui/menu/StatusBarController.h"

#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/apps/AppInfo.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/links/UpdateController.h"
#include "ui/kit/look/StatusIcon.h"
#include "ui/kit/look/Symbols.h"

#include <QCursor>

#include <set>

namespace kestrun {
namespace {

/// `QMenu::clear` leaves the submenus behind.
void empty(QMenu& menu) {
    menu.clear();
    // Only direct children are looked for, since a nested submenu goes with its parent.
    // `deleteLater` keeps each one alive until control is back in the event loop.
    for (auto* submenu : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) submenu->deleteLater();
}

// The submenu belongs to `menu`, so the reference holds only until `menu` is next emptied.
// Tooltips are off by default in a `QMenu` and aren't inherited, so each submenu turns them on
// itself.
QMenu& addSubmenu(QMenu& menu, std::string_view title, const QIcon& icon) {
    auto* submenu = menu.addMenu(icon, PlainText::title(title));
    submenu->setToolTipsVisible(true);
    return *submenu;
}

/// Settings and Quit have the keys that they have in every application.
KeyCombo withCommand(std::int64_t keyCode) {
    return {.keyCode = keyCode, .command = true};
}

void setChecked(QAction* item, bool checked) {
    item->setCheckable(true);
    item->setChecked(checked);
}

} // namespace

StatusBarController::StatusBarController(const UIContext& ui, Stores stores, WindowService windows)
    : ui_(ui), stores_(stores), windows_(windows) {
    menu_.setToolTipsVisible(true);
    // No items are made in the constructor. The owner can therefore assign the callbacks and
    // `updater` afterwards, as long as that happens before the first opening.
    QObject::connect(&menu_, &QMenu::aboutToShow, [this] { menuNeedsUpdate(); });
    // The tray itself opens the menu on a right click only.
    QObject::connect(&statusItem_, &QSystemTrayIcon::activated, [this](auto reason) {
        if (reason == QSystemTrayIcon::Trigger) menu_.popup(QCursor::pos());
    });
    statusItem_.setContextMenu(&menu_);
    // The icon comes before `show`, as the tray has nothing to display without one.
    updateIcon();
    statusItem_.show();
}

void StatusBarController::updateIcon() {
    const bool trusted = windows_.isTrusted();
    // `showsTrusted_` starts out empty, which differs from both true and false, so the first call
    // always sets an icon. After that only a change does: true followed by true leaves the icon
    // alone, true followed by false brings the warning.
    if (std::exchange(showsTrusted_, trusted) != trusted)
        statusItem_.setIcon(trusted ? StatusIcon::normal() : StatusIcon::warning());
    // Set on every call, not just on a change of trust, so that the text also follows the
    // language.
    statusItem_.setToolTip(trusted ? "Kestrun"
                                   : QL("Kestrun：アクセシビリティの許可が必要です",
                                        "Kestrun: Accessibility access is required"));
}

// Replaces the whole list. An open menu stays as it is; the next opening shows the new one.
void StatusBarController::setFailedShortcuts(const std::vector<Command>& commands) {
    failedShortcuts_ = commands;
}

void StatusBarController::popUpMenu(HUDMenu menu) {
    // `aboutToShow` is connected for `menu_` alone, so this menu has to be emptied and filled by
    // hand before it pops up.
    empty(popUp_);
    switch (menu) {
    case HUDMenu::groups: fillGroups(popUp_); break;
    case HUDMenu::workspaces: fillWorkspaces(popUp_); break;
    case HUDMenu::rules: fillRules(popUp_); break;
    // Returns rather than breaks, or an empty menu would pop up along with the settings.
    case HUDMenu::settings: return onShowSettings(std::nullopt);
    }
    popUp_.popup(QCursor::pos());
}

void StatusBarController::menuNeedsUpdate() {
    // Trust may have changed since the last call, so opening the menu also brings the icon up to
    // date.
    updateIcon();
    empty(menu_);

    if (!windows_.isTrusted()) {
        Menus::add(menu_, L("アクセシビリティの許可が必要です…", "Accessibility Access Required…"),
                   onOpenPermission);
        menu_.addSeparator();
    }
    addCommand(Command::showHUD);
    addCommand(Command::showMiniPalette);
    menu_.addSeparator();

    // The four submenus are filled at once, not when they are opened themselves, so their counts
    // and check marks date from the opening of the whole menu.
    fillGroups(addSubmenu(menu_, L("グループ", "Groups"), Symbols::icon("square.stack.3d.up")));
    fillFavorites(addSubmenu(menu_, L("お気に入りの位置", "Favorite Placements"), Symbols::icon("star")));
    fillWorkspaces(addSubmenu(menu_, L("ワークスペース", "Workspaces"), Symbols::icon("rectangle.3.group")));
    fillRules(addSubmenu(menu_, L("ルール", "Rules"), Symbols::icon("wand.and.stars")));
    menu_.addSeparator();

    // Wrapped, because `onShowSettings` takes a section and a menu item has none to give.
    const auto showSettings = [this] { onShowSettings(std::nullopt); };
    Menus::setKeys(Menus::add(menu_, L("設定…", "Settings…"), showSettings, Symbols::icon("gearshape")),
                   withCommand(KeyCode::comma), ui_.keyboardLayout);
    // Adds its own separator, and nothing at all when no shortcut has failed, so that two
    // separators never enclose an empty part.
    addFailedShortcuts();
    menu_.addSeparator();

    Menus::add(menu_, L("マニュアル", "Manual"), onShowManual, Symbols::icon("book"));
    Menus::add(menu_, L("Kestrun について", "About Kestrun"), onShowAbout, Symbols::icon("info.circle"));
    // Without an updater the item is left out. With one it is there but may be disabled, as
    // decided at the moment of building.
    if (updater) {
        const auto check = [this] { updater->checkForUpdates(); };
        Menus::add(menu_, L("アップデートを確認…", "Check for Updates…"), check,
                   Symbols::icon("arrow.triangle.2.circlepath"))
            ->setEnabled(updater->canCheckForUpdates());
    }
    menu_.addSeparator();
    Menus::setKeys(Menus::add(menu_, L("Kestrun を終了", "Quit Kestrun"), onQuit), withCommand(KeyCode::q),
                   ui_.keyboardLayout);
}

void StatusBarController::addCommand(const Command& command) {
    // `command` is captured by value, since the reference ends with this call and the click comes
    // later. The empty target means that the menu names no window or group of its own.
    auto* item = Menus::add(menu_, command.title(), [this, command] { perform(command, std::nullopt); });
    if (const auto combo = stores_.settings.shortcut(command))
        Menus::setKeys(item, *combo, ui_.keyboardLayout);
}

void StatusBarController::addFailedShortcuts() {
    if (failedShortcuts_.empty()) return;
    menu_.addSeparator();
    auto* header = Menus::add(
        menu_, L("ほかのアプリと衝突して登録できなかったショートカット：", "Shortcuts taken by other apps:"),
        [this] { onShowSettings(SettingsSection::shortcuts); });
    header->setToolTip(QL("クリックで設定の「ショートカット」を開く", "Click to open Shortcuts in Settings"));
    // The titles are made here, so that they follow a change of language like the rest of the menu.
    std::set<std::string> titles;
    // The set drops repeats and sorts by bytes: failures titled B, A, B are listed as A, B,
    // whatever order they came in.
    for (const auto& command : failedShortcuts_) titles.insert(command.title());
    // The ideographic space indents the titles under their header. They have no action, as only
    // the header leads to the settings.
    for (const auto& title : titles) Menus::add(menu_, "\u3000" + title, {});
}

void StatusBarController::fillGroups(QMenu& menu) {
    const auto& groups = stores_.groups.groups();
    for (const auto& group : groups) {
        const auto running = windows_.runningMemberCount(group);
        // Running members over all members: a group of three apps with two of them running reads
        // "2/3".
        const auto counts = concat(running, "/", group.bundleIDs.size());
        const auto arrangement = titleOf(group.arrangement);
        const auto title = L(concat(group.name, "（", counts, " 起動中・", arrangement, "）"),
                             concat(group.name, " (", counts, " running · ", arrangement, ")"));
        // With no member running there is nothing to arrange, so the item is disabled but still
        // listed.
        Menus::add(menu, title, [this, id = group.id] { tileGroup(id); })->setEnabled(running > 0);
    }
    if (groups.empty()) Menus::add(menu, L("グループはまだありません", "No Groups Yet"), {});
    menu.addSeparator();
    Menus::add(menu, L("グループを編集…", "Edit Groups…"), onEditGroups);
}

void StatusBarController::fillFavorites(QMenu& menu) {
    const auto& favorites = stores_.settings.favorites();
    for (const auto& favorite : favorites) {
        auto* item = Menus::add(menu, favorite.name, [this, id = favorite.id] { useFavorite(id); });
        // A single placement concerns one window, any other a whole set of them, and the tooltip
        // is the only place where the menu tells the two apart.
        item->setToolTip(
            favorite.placement.isSingle()
                ? QL("前面のウインドウをこの位置に置く", "Put the front window here")
                : QL("前面アプリのウインドウをこの形に並べる", "Arrange the front app's windows this way"));
    }
    if (favorites.empty())
        Menus::add(menu, L("配置パネルの ＋ で保存できます", "Save one with + in the panel"), {});
}

void StatusBarController::fillWorkspaces(QMenu& menu) {
    const auto& workspaces = stores_.workspaces.workspaces();
    for (const auto& workspace : workspaces) {
        const auto count = workspace.slots.size();
        const auto title = workspace.name + L(concat("（", count, " 枚）"), concat(" (", count, " windows)"));
        Menus::add(menu, title, [this, id = workspace.id] { restoreWorkspace(id); });
    }
    if (workspaces.empty())
        Menus::add(menu, L("保存したワークスペースはありません", "No Saved Workspaces"), {});
    menu.addSeparator();
    Menus::add(menu, L("今の配置を保存…", "Save Current Layout…"), onSaveWorkspace);
    Menus::add(menu, L("ワークスペースを管理…", "Manage Workspaces…"), onManageWorkspaces);
}

void StatusBarController::fillRules(QMenu& menu) {
    auto* useRules = Menus::add(menu, L("ルールを使う", "Use Rules"), [this] { toggleRules(); });
    // The mark shows the switch for rules as a whole. The marks of the single rules below are
    // independent of it and stay as they are when it is off.
    setChecked(useRules, stores_.settings.rulesEnabled());
    menu.addSeparator();
    const auto& rules = stores_.rules.rules();
    for (const auto& rule : rules) addRule(menu, rule);
    if (rules.empty()) Menus::add(menu, L("ルールはまだありません", "No Rules Yet"), {});
    menu.addSeparator();
    Menus::add(menu, L("ルールを編集…", "Edit Rules…"), onEditRules);
}

// A rule is a submenu rather than a plain item, since it offers two actions. Its check mark only
// shows the state; the second action changes it.
void StatusBarController::addRule(QMenu& menu, const Rule& rule) {
    const auto title = concat(ui_.appInfo.title(rule), "  —  ", rule.action.summary());
    auto& submenu = addSubmenu(menu, title, ui_.appInfo.icon(rule.app));
    // `menuAction` is the item that stands for the submenu in its parent, and so the one that can
    // carry the mark.
    setChecked(submenu.menuAction(), rule.enabled);
    Menus::add(submenu, L("いま当てる", "Apply Now"), [this, id = rule.id] { applyRule(id); });
    Menus::add(submenu, rule.enabled ? L("無効にする", "Disable") : L("有効にする", "Enable"),
               [this, id = rule.id] { toggleRule(id); });
}

// Items carry ids, because what they stand for may change or go while the menu is open.

void StatusBarController::tileGroup(Uuid id) {
    if (const auto group = stores_.groups.group(id))
        perform(Command::tileFrontmostApp, Target::group(*group));
}

void StatusBarController::useFavorite(Uuid id) {
    // This is a copy of the list, so the favorite handed on stays valid even if the callback
    // changes the stored ones.
    const auto favorites = stores_.settings.favorites();
    const auto favorite = std::ranges::find(favorites, id, &PlacementFavorite::id);
    if (favorite != favorites.end()) onUseFavorite(*favorite);
}

void StatusBarController::restoreWorkspace(Uuid id) {
    if (const auto workspace = stores_.workspaces.workspace(id)) onRestoreWorkspace(*workspace);
}

void StatusBarController::applyRule(Uuid id) {
    // `enabled` isn't looked at here: a disabled rule can still be applied by hand.
    if (const auto rule = stores_.rules.rule(id)) onApplyRule(*rule);
}

void StatusBarController::toggleRule(Uuid id) {
    auto rule = stores_.rules.rule(id);
    if (!rule) return;
    // Flips the state that the store holds now, which needn't be the one that the item was
    // labelled from.
    rule->enabled = !rule->enabled;
    stores_.rules.update(*rule);
}

void StatusBarController::toggleRules() {
    // Written before the callback runs, so that whoever it reaches reads the new value.
    stores_.settings.setRulesEnabled(!stores_.settings.rulesEnabled());
    onRulesToggled();
}

} // namespace kestrun
