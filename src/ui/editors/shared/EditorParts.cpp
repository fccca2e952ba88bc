/*
 * Builds the small widgets and layouts that the list editors share, on top of Stack. The functions
 * keep no state: each call makes new objects and hands them to the caller to place. labelled()
 * relies on spaceBeside() for its end, and countedRow() on rowInk() for its colours.
 */
#include "ui/editors/shared/EditorParts.h"

#include "core/text/Concat.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/controls/IconButton.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

// The spacers above and below share the free height equally, which keeps the group in the middle
// of the pane.
QWidget* EditorParts::emptyState(std::string_view symbol, std::string_view message, QWidget* advice) {
    auto* text = new Label(message, TextStyle::body, Color::secondary, Label::Overflow::wrap);
    text->setAlignment(Qt::AlignHCenter);
    text->setLineSpacing(3);
    auto* picture = new SymbolView(symbol, 43, Color::tertiary);
    return Stack::widget(Stack::column(10, {Stack::spacer(),
                                            {picture, 0, Qt::AlignHCenter},
                                            text,
                                            {advice, 0, Qt::AlignHCenter},
                                            Stack::spacer()}),
                         QMargins() + 16);
}

// The list has the only stretch, so extra height goes to it and the bar keeps its own. The inset
// is on the bar alone, which lets the divider run from edge to edge.
QLayout* EditorParts::sidebar(QWidget* list, QWidget* addButton, QWidget* deleteButton) {
    auto* bar = Stack::row(2, {addButton, deleteButton, Stack::spacer()});
    bar->setContentsMargins(QMargins() + 6);
    return Stack::column(0, {{list, 1}, new Divider, bar});
}

// The fixed size keeps neighbouring buttons equal whatever the shape of their symbols. The action
// may be left out and connected later, as ListEditor::start() does for its delete button.
QAbstractButton* EditorParts::barButton(std::string_view symbol, std::string_view help,
                                        std::function<void()> action) {
    auto* button = new IconButton(symbol, help, std::move(action), 14, Color::primary);
    button->setFixedSize(22, 18);
    return button;
}

Label* EditorParts::heading(std::string_view text) {
    return new Label(text, TextStyle::caption, Color::secondary);
}

Stack::Item EditorParts::spaceBeside(const QWidget& control) {
    // A control whose size policy expands sideways would have to share the width with a spacer, so
    // it gets an empty item instead.
    return control.sizePolicy().expandingDirections().testFlag(Qt::Horizontal) ? Stack::Item()
                                                                               : Stack::spacer();
}

QLayout* EditorParts::labelled(std::string_view title, QWidget* control) {
    // The title is a separate label, so the control needs the name itself for a screen reader to
    // announce it.
    control->setAccessibleName(toQt(title));
    return Stack::row(8,
                      {new Label(title, TextStyle::body, Color::secondary), control, spaceBeside(*control)});
}

EditorParts::RowInk EditorParts::rowInk(bool isSelected) {
    if (isSelected) return {Color::white, Color::white.opacity(0.8)};
    return {Color::primary, Color::secondary};
}

// The name has the stretch, which pushes the count to the far end. A selected row gives up its
// symbol colour for the ink that reads on the accent colour.
QLayout* EditorParts::countedRow(std::string_view symbol, Color symbolColor, std::string_view name,
                                 std::size_t count, bool isSelected) {
    const RowInk ink = rowInk(isSelected);
    return Stack::row(6, {new SymbolView(symbol, 16, isSelected ? ink.primary : symbolColor),
                          {new Label(name, TextStyle::callout, ink.primary), 1},
                          new Label(concat(count), TextStyle::caption, ink.secondary)});
}

} // namespace kestrun
