#pragma once

#include "engine/stores/RuleStore.h"
#include "ui/editors/shared/ListEditor.h"
#include "ui/kit/UIContext.h"

namespace kestrun {

/// All rules in the order of their priority, beside the form of the selected one.
class RuleEditorView final : public ListEditor<Rule> {
public:
    RuleEditorView(const UIContext& ui, RuleStore& store);

private:
    QLayout* makeRow(const Rule& rule, bool isSelected) const override;
    DetailPane<Rule>* makeDetail(const Rule& rule, DetailPane<Rule>::OnChange onChange) override;
    QWidget* makeEmptyState() override;
    QWidget* addButton();
    void addRule(const std::string& bundleID);

    UIContext ui_;
    RuleStore& store_;
};

} // namespace kestrun
