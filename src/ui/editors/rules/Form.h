#pragma once

#include <string_view>
#include <vector>

class QLayout;
class QWidget;

namespace kestrun {

/// Rows of titled controls, gathered on cards.
namespace Form {

/// The title at the left and the control at the right; a control that can grow takes the room between.
QWidget* row(std::string_view title, QWidget* control);
/// A row that `content` fills.
QWidget* row(QLayout* content);
/// With a hairline between each two.
QWidget* rows(const std::vector<QWidget*>& rows);
QWidget* section(const std::vector<QWidget*>& rows);

} // namespace Form

} // namespace kestrun
