/*
 * Edits where a rule places a window: grid size, range of cells and display. Each control reports
 * a complete action made of its own new value and the other parts of action_, which changes only
 * when display() is called. The display list is rebuilt then, and also whenever the screens
 * change, so it follows displays being connected or removed.
 */
#include "ui/editors/rules/SlotOptions.h"

#include "engine/automation/WorkspaceService.h"
#include "engine/windows/ScreenService.h"
#include "ui/editors/rules/Form.h"
#include "ui/editors/rules/GridPicker.h"
#include "ui/kit/controls/PopUpPicker.h"
#include "ui/kit/layout/Stack.h"

#include <algorithm>

namespace kestrun {

namespace {

/// -1 when the value is not among the choices.
template <typename Choices>
int indexIn(const Choices& choices, const typename Choices::value_type& value) {
    const auto found = std::ranges::find(choices, value);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

// Keeps the order of usualGridSizes, because the picker's index is used to look the size up there.
std::vector<std::string> gridTitles() {
    std::vector<std::string> titles;
    for (const GridSize& size : usualGridSizes) titles.push_back(size.label());
    return titles;
}

} // namespace

SlotOptions::SlotOptions(Screens& screens, std::function<void(const RuleAction::Slot&)> onChange)
    : screens_(screens), onChange_(std::move(onChange)) {
    grid_ = new PopUpPicker(gridTitles(), -1, [this](int index) {
        // The range is carried over to the new grid rather than reset, and the display stays as it
        // was.
        onChange_({action_.slot.rescaled(usualGridSizes.at(index)), action_.screen});
    });
    area_ = new GridPicker([this](const GridSlot& slot) { onChange_({slot, action_.screen}); });
    display_ = new PopUpPicker({}, -1, [this](int index) {
        // The index refers to displayNames_, not to the visible titles, which are localized and
        // can differ from the stored name.
        onChange_({action_.slot, displayNames_.at(index)});
    });
    setLayout(Stack::column(
        0, {Form::rows({Form::row(L("グリッド", "Grid"), grid_), Form::row(L("範囲", "Area"), area_),
                        Form::row(L("画面", "Display"), display_)})}));
    screenChanges_ = screens.changed.connect([this] { listDisplays(); });
}

void SlotOptions::display(const RuleAction::Slot& action) {
    action_ = action;
    if (action_.screen == "") action_.screen.reset();
    // A grid outside the usual sizes gives -1, so the picker shows no choice while the area below
    // still works with that grid.
    grid_->setCurrentIndex(indexIn(usualGridSizes, action_.slot.grid));
    area_->setSlot(action_.slot);
    listDisplays();
}

void SlotOptions::listDisplays() {
    // Entry 0 has no name and stands for the display where the window opens. From here on, names
    // and titles must grow together, one for one.
    displayNames_ = {std::nullopt};
    std::vector titles{L("ウインドウが開いた画面", "Display where the window opens")};
    const ScreenService service(screens_);
    for (const Screen& screen : service.all()) {
        const std::string name = WorkspaceService::identifier(screen, service);
        displayNames_.emplace_back(name);
        titles.push_back(name == Workspace::mainScreen ? L("主画面", "Main display") : name);
    }
    // A stored display that is not connected gets an entry of its own, so the rule's choice stays
    // visible. With two displays connected, it becomes entry 3, after entry 0 and the two present.
    if (indexIn(displayNames_, action_.screen) < 0) {
        displayNames_.push_back(action_.screen);
        // The name has a value here, because an action without one would have matched entry 0.
        titles.push_back(*action_.screen + L("（未接続）", " (not connected)"));
    }
    display_->setChoices(titles, indexIn(displayNames_, action_.screen));
}

} // namespace kestrun
