/*
 * Lays out one radio button per title in a column and reports clicks by index. The button group
 * makes the buttons exclude each other and maps each to its place in `titles`, which both the
 * callback and `setSelected` use.
 */
#include "ui/kit/controls/RadioGroup.h"

#include "ui/kit/PlainText.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/Font.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kestrun {

RadioGroup::RadioGroup(const std::vector<std::string>& titles, int spacing, std::function<void(int)> onChange)
    : buttons_(new QButtonGroup(this)) {
    auto* column = Stack::column(spacing);
    for (const std::string& title : titles) {
        auto* button = new QRadioButton(PlainText::title(title));
        button->setFont(Font::scaled(TextStyle::callout));
        // Japanese titles would ask for more, and make a form taller than it is in English.
        button->setFixedHeight(20);
        button->setFocusPolicy(Qt::TabFocus);
        // The id is the column's count before the button joins it: 0 for the first title, 1 for
        // the second. Adding to the column first would shift every id by one.
        buttons_->addButton(button, column->count());
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    setLayout(column);
    // `idClicked` isn't emitted by `setChecked`, so `setSelected` doesn't call back.
    connect(buttons_, &QButtonGroup::idClicked, this,
            [onChange = std::move(onChange)](int index) { onChange(index); });
}

void RadioGroup::setSelected(int index) {
    // An index without a button, such as -1, leaves the choice as it was.
    if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
}

} // namespace kestrun
