/*
 * Declares the group editor's view, which adapts the generic list editor to groups and writes
 * additions straight to the group store.
 */
#pragma once

#include "engine/stores/GroupStore.h"
#include "ui/editors/shared/ListEditor.h"
#include "ui/kit/UIContext.h"

namespace kestrun {

/// All groups, beside the form of the selected one.
class GroupEditorView final : public ListEditor<AppGroup> {
public:
    // Public because the window chrome shows the same symbol as the rows and the empty state.
    static constexpr std::string_view symbol = "square.stack.3d.up";

    GroupEditorView(const UIContext& ui, GroupStore& store);

private:
    QLayout* makeRow(const AppGroup& group, bool isSelected) const override;
    DetailPane<AppGroup>* makeDetail(const AppGroup& group, DetailPane<AppGroup>::OnChange onChange) override;
    QWidget* makeEmptyState() override;
    void addGroup();

    UIContext ui_;
    // Held by reference, so the store must outlive this view.
    GroupStore& store_;
};

} // namespace kestrun
