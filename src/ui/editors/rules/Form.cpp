/*
 * Lays out settings as rows, either bare or on a bordered card. Both ways of gathering them run
 * through one helper that sets the dividers, so callers pass rows alone.
 */
#include "ui/editors/rules/Form.h"

#include "ui/editors/shared/EditorParts.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

namespace {

constexpr int rowHeight = 36;
constexpr int rowPadding = 4;

// The divider goes in before a row, not after it, so three rows get two dividers and one row gets
// none. An empty list gives an empty column, as front() is reached only inside the loop.
QLayout* divided(const std::vector<QWidget*>& rows) {
    auto* column = Stack::column(0);
    for (QWidget* row : rows) {
        if (row != rows.front()) column->addWidget(new Divider);
        column->addWidget(row);
    }
    return column;
}

} // namespace

QWidget* Form::row(std::string_view title, QWidget* control) {
    control->setAccessibleName(toQt(title));
    auto* label = new Label(title, TextStyle::callout);
    // When room is short, it is the value that is cut.
    label->setMinimumSize(label->sizeHint());
    auto* line = Stack::row(16, {label, EditorParts::spaceBeside(*control), control});
    // The strut holds the line at 36 - 2 * 4 = 28 points, and the padding of 4 above and below
    // brings the row to at least 36.
    line->addStrut(rowHeight - 2 * rowPadding);
    return Stack::widget(line, {0, rowPadding, 0, rowPadding});
}

QWidget* Form::row(QLayout* content) {
    return Stack::widget(content, {0, 8, 0, 8});
}

QWidget* Form::rows(const std::vector<QWidget*>& rows) {
    return Stack::widget(divided(rows));
}

QWidget* Form::section(const std::vector<QWidget*>& rows) {
    return new Card({8, Color::primary.opacity(0.04), Color::separator}, divided(rows), {12, 1, 12, 1});
}

} // namespace kestrun
