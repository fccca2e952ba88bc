#pragma once

#include "core/base/Signal.h"
#include "core/saved/PlacementFavorite.h"
#include "engine/windows/ScreenService.h"
#include "engine/windows/WindowService.h"
#include "ui/hud/model/HUDAction.h"
#include "ui/hud/model/HUDWindow.h"
#include "ui/hud/model/SavedTab.h"
#include "ui/kit/links/HUDMenu.h"

#include <functional>
#include <set>

namespace kestrun {

class GroupStore;
class RuleStore;
class WorkspaceStore;
struct Rule;
struct Workspace;

/// The state of the layout panel: one display's windows, the selection, the saved items and what the pointer
/// rests on. It reads windows to list them but never moves one; that leaves through the callbacks.
class HUDModel {
public:
    using Placement = PlacementFavorite::Placement;

    HUDModel(WindowService service, ScreenService screens) : service_(service), screens_(screens) {}

    /// Anything but the hover state changed, or a connected store did.
    Signal<> changed;
    /// Apart from `changed`, so that moving the pointer redraws little more than the preview.
    Signal<> hoverChanged;

    // The list

    const std::optional<Screen>& screen() const { return screen_; }
    /// Where frames are computed: the screen's visible frame, or a stand-in without a screen.
    Rect area() const;
    /// Front first, minimised windows last.
    const HUDWindows& windows() const { return windows_; }
    std::optional<int> indexOf(const AXWindow& window) const;

    /// Lists the display under the mouse.
    void reload() { setScreen(screens_.screenWithMouse()); }
    /// Lists that display.
    void setScreen(std::optional<Screen> screen);
    /// Reads the windows again and selects the focused one, or else the first.
    void reloadWindows();
    /// The same, but the windows that were selected stay selected if any of them is still listed.
    void reloadKeepingSelection();
    /// The same, but these windows are selected if any of them is still listed.
    void reloadSelecting(const std::vector<AXWindow>& windows);

    // The selection. A list that is not empty always has one.

    int selectedWindowIndex() const { return selectedWindowIndex_; }
    bool isSelected(int index) const { return index == selectedWindowIndex_ || additional_.contains(index); }
    int selectedCount() const;
    HUDWindows selected() const;
    /// The rows that take part when the whole list is tiled.
    HUDWindows eligible() const;
    /// The eligible rows of the selected rows' applications.
    HUDWindows selectedAppWindows() const;
    std::vector<std::string> selectedAppNames() const;
    std::vector<std::string> selectedBundleIDs() const;
    /// One application, or an unsaved group of several.
    std::optional<Target> selectedAppsTarget() const;

    /// `extending` adds the row to the selection or takes it out.
    void select(int index, bool extending);
    void selectWindow(int offset);
    void moveSelected(int by);
    /// Keeps the selection on the same windows. `to` may lie outside the list.
    void moveWindow(int from, int to);

    // Actions

    bool enabled(std::string_view key) const;
    /// Whether the key names an action, even one that can't run now.
    bool perform(std::string_view key);
    void raiseSelectedWindow() const;
    void place(const GridSlot& slot);
    /// Chooses the arrangement and tiles the selection with it.
    void arrange(TileArrangement arrangement);
    TileArrangement arrangement() const { return arrangement_; }
    static bool isOffered(TileArrangement arrangement, int count);

    /// None for the automatic arrangement, which is `plan`'s, and for one that doesn't suit `count`.
    /// `preview` prefers the arrangement under the pointer to the chosen one.
    std::optional<std::vector<Rect>> arrangedFrames(int count, bool preview) const;
    /// Where the placement would put the selection.
    std::vector<Rect> frames(const Placement& placement) const;

    // Copies of what is kept elsewhere

    void setCanUndo(bool canUndo) { assign(canUndo_, canUndo, changed); }
    void setGap(double gap) { assign(gap_, gap, changed); }
    void setIncludeMinimized(bool include) { assign(includeMinimized_, include, changed); }
    bool keepOpen() const { return keepOpen_; }
    void setKeepOpen(bool keepOpen);
    GridSize grid() const { return grid_; }
    void setGrid(GridSize grid);
    bool rulesEnabled() const { return rulesEnabled_; }
    void setRulesEnabled(bool enabled);

    // What the pointer rests on

    /// The key of an action's button or card.
    const std::optional<std::string>& hover() const { return hover_; }
    const std::optional<GridSlot>& hoverSlot() const { return hoverSlot_; }
    const std::optional<Placement>& hoverFavorite() const { return hoverFavorite_; }
    const std::optional<TileArrangement>& hoverArrangement() const { return hoverArrangement_; }

    /// Leaving clears only what entering set, so a late exit can't undo the next control's entry.
    void track(std::string_view key, bool hovering) { trackValue(hover_, std::string(key), hovering); }
    void trackFavorite(const Placement& saved, bool hovering) { trackValue(hoverFavorite_, saved, hovering); }
    void trackArrangement(TileArrangement kind, bool hovering) {
        trackValue(hoverArrangement_, kind, hovering);
    }
    void setHoverSlot(std::optional<GridSlot> slot) { assign(hoverSlot_, slot, hoverChanged); }

    // Saved items

    SavedTab savedTab() const { return savedTab_; }
    void setSavedTab(SavedTab tab) { assign(savedTab_, tab, changed); }

    const std::vector<PlacementFavorite>& favorites() const { return favorites_; }
    void setFavorites(std::vector<PlacementFavorite> favorites);
    /// The last placement made from the panel: what a new favourite or rule is made of.
    const std::optional<Placement>& lastPlacement() const { return lastPlacement_; }
    static std::string defaultName(const Placement& placement);
    void saveLastPlacement();
    bool canApply(const PlacementFavorite& favorite) const;
    void apply(const PlacementFavorite& favorite);
    void moveFavorite(Uuid id, int by);
    void removeFavorite(Uuid id);
    const std::optional<Uuid>& renamingFavorite() const { return renamingFavorite_; }
    void setRenamingFavorite(std::optional<Uuid> id) { assign(renamingFavorite_, id, changed); }
    /// Ends the renaming; a blank name keeps the old one.
    void rename(Uuid id, std::string_view name);

    /// Each is null until it is connected.
    WorkspaceStore* workspaceStore() const { return workspaceStore_; }
    GroupStore* groupStore() const { return groupStore_; }
    RuleStore* ruleStore() const { return ruleStore_; }
    void setWorkspaceStore(WorkspaceStore& store);
    void setGroupStore(GroupStore& store);
    void setRuleStore(RuleStore& store);

    bool canCreateGroup() const { return groupStore_ && !selectedBundleIDs().empty(); }
    void createGroupFromSelection();
    bool canCreateRule() const;
    /// Puts new windows of the first selected row's application where the last placement put a window.
    void createRuleFromSelection();
    /// The window on which to try a rule: a selected one, a listed one, or the application's focused one.
    std::optional<AXWindow> windowFor(const Rule& rule) const;

    // Callbacks

    /// A callback that does nothing until it is set.
    template <typename... Args>
    struct Callback : std::function<void(Args...)> {
        Callback() : std::function<void(Args...)>([](Args...) {}) {}
        using std::function<void(Args...)>::operator=;
    };

    Callback<const HUDAction&, const std::vector<AXWindow>&, Screen> onAction;
    Callback<GridSlot, AXWindow, Screen> onPlaceSlot;
    Callback<AXWindow> onRaise;
    /// Gets all listed windows, front first.
    Callback<const std::vector<AXWindow>&> onReorder;
    Callback<bool> onKeepOpenChanged, onRulesEnabledChanged;
    Callback<GridSize> onGridChanged;
    Callback<const std::vector<PlacementFavorite>&> onFavoritesChanged;
    Callback<HUDMenu> onMenu;
    Callback<> onClose, onResetPosition, onSaveWorkspace, onManageWorkspaces, onEditGroups, onEditRules;
    Callback<const Workspace&> onRestoreWorkspace;
    Callback<const AppGroup&> onTileGroup;
    Callback<const Rule&> onApplyRule;

    /// The frames that tiling these rows in an area automatically would give them.
    std::function<std::vector<Rect>(const HUDWindows&, const Rect&)> plan = plainGrid;

private:
    template <typename T>
    static bool assign(T& field, std::type_identity_t<T> value, const Signal<>& signal) {
        if (field == value) return false;
        field = std::move(value);
        signal.emit();
        return true;
    }

    template <typename T>
    void trackValue(std::optional<T>& field, const T& value, bool hovering) {
        if (hovering)
            assign(field, value, hoverChanged);
        else if (field == value)
            assign(field, std::nullopt, hoverChanged);
    }

    static std::vector<Rect> plainGrid(const HUDWindows& rows, const Rect& area);

    int count() const { return static_cast<int>(windows_.size()); }
    bool isListed(int index) const { return index >= 0 && index < count(); }
    HUDWindows readWindows() const;
    int focusedIndex() const;
    std::set<int> indicesOf(const std::vector<AXWindow>& windows) const;
    /// The first selected row of each program.
    HUDWindows selectedApps() const;
    void run(const HUDAction& action, const HUDWindows& rows);
    void follow(const Signal<>& storeChanged);

    WindowService service_;
    ScreenService screens_;

    std::optional<Screen> screen_;
    HUDWindows windows_;
    int selectedWindowIndex_ = 0;
    /// The selected rows besides `selectedWindowIndex_`.
    std::set<int> additional_;
    TileArrangement arrangement_ = TileArrangement::automatic;

    bool canUndo_ = false;
    double gap_ = 0;
    bool includeMinimized_ = false;
    bool keepOpen_ = true;
    GridSize grid_{4, 2};
    bool rulesEnabled_ = true;

    std::optional<std::string> hover_;
    std::optional<GridSlot> hoverSlot_;
    std::optional<Placement> hoverFavorite_;
    std::optional<TileArrangement> hoverArrangement_;

    SavedTab savedTab_ = SavedTab::favorites;
    std::vector<PlacementFavorite> favorites_;
    std::optional<Placement> lastPlacement_;
    std::optional<Uuid> renamingFavorite_;
    WorkspaceStore* workspaceStore_ = nullptr;
    GroupStore* groupStore_ = nullptr;
    RuleStore* ruleStore_ = nullptr;
    std::vector<Subscription> storeChanges_;
};

} // namespace kestrun
