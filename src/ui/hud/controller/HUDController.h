#pragma once

#include "engine/arranger/Arranger.h"
#include "platform/Delays.h"
#include "ui/hud/controller/HUDPanel.h"
#include "ui/hud/model/HUDModel.h"

namespace kestrun {

/// Owns the layout panel: shows it, keeps it in step with the desktop and carries out what is chosen in it.
/// The panel shows no message of its own; every outcome goes to `report`.
class HUDController {
public:
    HUDController(const UIContext& ui, Arranger& arranger, Settings& settings);
    HUDController(const HUDController&) = delete;
    HUDController& operator=(const HUDController&) = delete;

    HUDModel::Callback<const Arranger::Outcome&> report;
    HUDModel::Callback<const Command&, const std::optional<Target>&> performCommand;
    HUDModel::Callback<HUDMenu> showMenu;

    void connectWorkspaces(WorkspaceStore& store, std::function<void()> save,
                           std::function<void(const Workspace&)> restore, std::function<void()> manage);
    void connectGroups(GroupStore& store, std::function<void()> edit);
    void connectRules(RuleStore& store,
                      std::function<std::optional<Arranger::Outcome>(const Rule&, const AXWindow&)> perform,
                      std::function<void()> edit, std::function<void(bool)> setEnabled);

    /// Opens the panel with a fresh list, or refreshes it and gives it the keyboard when it is open.
    void show();
    void hide();
    /// What the shortcut does: hides the panel if it has the keyboard, and shows it otherwise.
    void toggle();

    HUDModel& model() { return model_; }

private:
    // The window
    void makePanel();
    bool isVisible() const { return panel_ && panel_->isVisible(); }
    std::optional<Rect> rememberedFrame(Size size) const;
    Rect centeredFrame(Size size) const;
    void setPanelFrame(const Rect& frame);
    void followPanelScreen();
    void windowDidMove();
    void resetPosition();
    bool handleKey(const QKeyEvent& event);

    // Actions
    void run(const HUDAction& action, const std::vector<AXWindow>& windows, const Screen& screen);
    void runGlobal(const HUDAction& action);
    void tile(const HUDAction& action, const std::vector<AXWindow>& windows, const Screen& screen);
    void place(const GridSlot& slot, const AXWindow& window, const Screen& screen);
    void raise(const AXWindow& window);
    bool confirmListed(const std::vector<AXWindow>& windows, const Screen& screen);
    void finish(const Arranger::Outcome& outcome);
    void afterAction();

    // Focus and stacking
    void startFollowingFocus();
    void stopFollowingFocus();
    void observeFocus();
    void followFocusedWindow();
    void selectInList(const AXWindow& window);
    void restack(std::vector<AXWindow> windows);
    void raiseLast(std::vector<AXWindow> windows, std::optional<Pid> active);
    /// Which of the windows that are selected when the desktop has settled stay selected.
    enum class Reselect { first, all };
    void holdKeyboard();
    void settle(Reselect reselect);
    void takeKeyboardBack(Reselect reselect);
    bool isFocusMoving() const { return restackTask_ || settling_; }

    UIContext ui_;
    Arranger& arranger_;
    Settings& settings_;
    HUDModel model_;
    /// Built for the first opening and then kept, so that later ones are quick.
    PanelPtr<HUDPanel> panel_;
    std::vector<Subscription> panelEvents_;
    /// The bottom-left corner, where the user last left the panel.
    std::optional<Point> movedOrigin_;

    Subscription activationObserver_;
    Subscription focusObserver_;
    std::optional<Pid> observedPID_;
    /// The next step while windows are being restacked.
    Subscription restackTask_;
    /// The wait for the desktop to settle after windows were raised or brought back.
    Subscription settling_;
    Delays delays_;
};

} // namespace kestrun
