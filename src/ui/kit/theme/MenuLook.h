#pragma once

#include <QSize>

class QPainter;
class QStyleOptionMenuItem;

/// The rows of menus and of pop-up pickers.
namespace kestrun::MenuLook {

/// From the left edge of a row with a check mark to its title.
extern const int checkableTitleOffset;

QSize itemSize(const QStyleOptionMenuItem& item);
void paintItem(QPainter& painter, const QStyleOptionMenuItem& item);

} // namespace kestrun::MenuLook
