#pragma once

#include "core/saved/Rule.h"
#include "ui/editors/rules/RuleActionKind.h"
#include "ui/editors/shared/DetailPane.h"
#include "ui/kit/UIContext.h"

class QLineEdit;

namespace kestrun {

class PopUpPicker;
class RadioGroup;
class SlotOptions;
class Switch;

/// Which windows a rule is for, and what it does with them.
class RuleDetailView final : public DetailPane<Rule> {
public:
    RuleDetailView(const UIContext& ui, const Rule& rule, OnChange onChange);

private:
    void redraw() override;

    QLayout* conditionSection(const UIContext& ui);
    QLayout* actionSection(const UIContext& ui);
    QWidget* kindPicker();
    void commitTitle();
    void setAction(const RuleAction& action);

    QLineEdit* title_ = nullptr;
    Switch* enabled_ = nullptr;
    RadioGroup* kinds_ = nullptr;
    // The options of all kinds exist; those of the rule's kind are shown.
    QWidget* retileOptions_ = nullptr;
    QWidget* presetOptions_ = nullptr;
    PopUpPicker* preset_ = nullptr;
    SlotOptions* slotOptions_ = nullptr;
};

} // namespace kestrun
