#pragma once

#include "core/saved/AppGroup.h"
#include "ui/editors/shared/DetailPane.h"
#include "ui/kit/UIContext.h"

namespace kestrun {

class NameField;
class PopUpPicker;
class RowList;

/// A group's name, arrangement and members.
class GroupDetailView final : public DetailPane<AppGroup> {
public:
    GroupDetailView(const UIContext& ui, const AppGroup& group, OnChange onChange);

    /// Puts the stored name back in place of a draft, a blank one among them.
    void didChoose() override;

private:
    void redraw() override;

    QLayout* nameRow();
    QLayout* arrangementBlock();
    QWidget* memberList();
    QLayout* memberRow(const std::string& bundleID);
    QWidget* addButton();
    void moveMember(std::size_t row, std::size_t destination);

    UIContext ui_;
    NameField* name_ = nullptr;
    PopUpPicker* arrangement_ = nullptr;
    RowList* members_ = nullptr;
};

} // namespace kestrun
