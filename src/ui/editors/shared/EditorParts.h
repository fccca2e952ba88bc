#pragma once

#include "core/geometry/Rect.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/Color.h"

#include <functional>
#include <string_view>

class QAbstractButton;

namespace kestrun {

class Label;

/// Small pieces that give the editors one look.
namespace EditorParts {

inline constexpr Size windowSize{700, 470};

/// Fills the pane while nothing is selected: a large symbol, a message, and what to do about it.
QWidget* emptyState(std::string_view symbol, std::string_view message, QWidget* advice);

/// A list above a bar with its buttons.
QLayout* sidebar(QWidget* list, QWidget* addButton, QWidget* deleteButton);
QAbstractButton* barButton(std::string_view symbol, std::string_view help, std::function<void()> action = {});

Label* heading(std::string_view text);
/// Takes the spare room of a row, unless the control grows into it, as a text field does.
Stack::Item spaceBeside(const QWidget& control);
/// A control after its title.
QLayout* labelled(std::string_view title, QWidget* control);

/// The colours of a row's texts, which have to stand out from the accent colour while it is selected.
struct RowInk {
    Color primary;
    Color secondary;
};
RowInk rowInk(bool isSelected);

/// A row for a record that has a name and a number of members.
QLayout* countedRow(std::string_view symbol, Color symbolColor, std::string_view name, std::size_t count,
                    bool isSelected);

} // namespace EditorParts

} // namespace kestrun
