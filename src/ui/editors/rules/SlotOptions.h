#pragma once

#include "core/base/Subscription.h"
#include "core/saved/RuleAction.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace kestrun {

class GridPicker;
class PopUpPicker;
class Screens;

/// The grid, the cells and the display of a rule that places windows on a grid.
class SlotOptions : public QWidget {
public:
    SlotOptions(Screens& screens, std::function<void(const RuleAction::Slot&)> onChange);

    void display(const RuleAction::Slot& action);

private:
    void listDisplays();

    Screens& screens_;
    std::function<void(const RuleAction::Slot&)> onChange_;
    RuleAction::Slot action_;
    PopUpPicker* grid_;
    GridPicker* area_;
    PopUpPicker* display_;
    /// What the display picker's entries stand for.
    std::vector<std::optional<std::string>> displayNames_;
    Subscription screenChanges_;
};

} // namespace kestrun
