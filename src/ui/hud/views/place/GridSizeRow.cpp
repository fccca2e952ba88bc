/*
 * Shows the grid's columns and rows as two labelled steppers. A step sends a whole new grid to the
 * model, and the numbers shown are set again from the model when it changes.
 */
#include "ui/hud/views/place/GridSizeRow.h"

#include "core/text/Concat.h"
#include "ui/hud/model/HUDModel.h"
#include "ui/kit/controls/Stepper.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {
namespace {

/// A number with its name and its stepper.
class Count : public QWidget {
public:
    Count(std::string name, int maximum, std::function<void(int)> onChange)
        : name_(std::move(name)), label_(new Label(concat(name_, " 4"), TextStyle::subheadline)),
          stepper_(new Stepper(1, 1, maximum, std::move(onChange))) {
        // Room for the widest digit, so that the stepper stays under the pointer.
        label_->setFixedWidth(label_->sizeHint().width());
        stepper_->setAccessibleName(QString::fromStdString(name_));
        setLayout(Stack::row(6, {label_, stepper_}));
    }

    void setValue(std::int64_t value) {
        // The fixed width has room for one digit, which suffices for the maximums of 8 and 6
        // below.
        label_->setText(concat(name_, " ", value));
        stepper_->setValue(static_cast<int>(value));
    }

private:
    std::string name_;
    Label* label_;
    Stepper* stepper_;
};

} // namespace

GridSizeRow::GridSizeRow(HUDModel& model) {
    // The other dimension is read at the time of the step: going to 5 columns from 4 by 3 gives 5
    // by 3.
    auto* cols = new Count(L("横", "Columns"), 8, [&model](int n) { model.setGrid({n, model.grid().rows}); });
    auto* rows = new Count(L("縦", "Rows"), 6, [&model](int n) { model.setGrid({model.grid().cols, n}); });
    setLayout(Stack::row(10, {cols, rows, Stack::spacer()}));
    changes_ = model.changed.follow([&model, cols, rows] {
        cols->setValue(model.grid().cols);
        rows->setValue(model.grid().rows);
    });
}

} // namespace kestrun
