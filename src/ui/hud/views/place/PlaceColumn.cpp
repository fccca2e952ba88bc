/*
 * Stacks the title, the grid size or arrangement choices, the miniature, and the action buttons.
 * The column follows both the model's changes and its hover changes, and refresh() then switches
 * between the controls for one window and for several. It also repaints the miniature on behalf of
 * LivePreview and GridPad, which have no subscriptions.
 */
#include "ui/hud/views/place/PlaceColumn.h"

#include "core/text/Concat.h"
#include "ui/hud/model/HUDModel.h"
#include "ui/hud/model/HUDPreview.h"
#include "ui/hud/views/ActionButton.h"
#include "ui/hud/views/place/ArrangementRow.h"
#include "ui/hud/views/place/GridPad.h"
#include "ui/hud/views/place/GridSizeRow.h"
#include "ui/hud/views/place/LivePreview.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {
namespace {

QLayout* widthButtons(HUDModel& model) {
    auto* row = Stack::row(4);
    for (const auto& action : HUDAction::widths()) {
        auto* button = new ActionButton(model, action.key, action.title, ControlSize::small);
        button->previewOnHover();
        Stack::append(row, {button, 1});
    }
    return row;
}

QWidget* control(HUDModel& model, std::string_view key) {
    // The key must belong to a known action, as value() is taken without a check. The button shows
    // it after the title.
    auto* button = new ActionButton(model, key, concat(HUDAction::withKey(key).value().title, "  ", key));
    button->previewOnHover();
    return button;
}

} // namespace

PlaceColumn::PlaceColumn(HUDModel& model)
    : model_(model), title_(new Label("", Font::scaled(TextStyle::subheadline, QFont::DemiBold))),
      gridSizeRow_(new GridSizeRow(model)), arrangementRow_(new ArrangementRow(model)),
      preview_(new LivePreview(model)), gridPad_(new GridPad(model)) {
    title_->setFixedHeight(26);
    auto* choices = Stack::widget(Stack::row(0, {gridSizeRow_, arrangementRow_}));
    // The two rows take turns in here, and the fixed height keeps the miniature from moving when
    // they do.
    choices->setFixedHeight(31);
    preview_->setFixedHeight(180);
    // The pad is a child of the miniature and so lies on top of it, 170 high after the margins of
    // 5.
    preview_->setLayout(Stack::column(0, {gridPad_}));
    preview_->layout()->setContentsMargins(QMargins() + 5);
    auto* controls =
        Stack::row(8, {control(model, HUDKey::center), Stack::spacer(), control(model, HUDKey::nextDisplay)});
    setLayout(Stack::column(8, {title_, choices, preview_, widthButtons(model), controls}));

    changes_ = model.changed.follow([this] { refresh(); });
    hoverChanges_ = model.hoverChanged.connect([this] { refresh(); });
}

void PlaceColumn::refresh() {
    // None or one selected shows the grid size, two or more the arrangements.
    const bool arranges = model_.selectedCount() >= 2;
    title_->setText(HUDPreview::placeTitle(model_));
    gridSizeRow_->setVisible(!arranges);
    arrangementRow_->setVisible(arranges);
    // Hiding the pad also ends its drag and clears the model's hover slot, through its
    // hideEvent().
    gridPad_->setVisible(HUDPreview::showsGridPad(model_));
    // Qt repaints the pad on top along with it.
    preview_->update();
}

} // namespace kestrun
