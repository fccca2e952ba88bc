#pragma once

#include <QSize>

class QAction;
class QPainter;
class QStyleOptionMenuItem;
class QWidget;

/// The rows of menus and of pop-up pickers.
namespace kestrun::MenuLook {

/// From the left edge of a row with a check mark to its title.
extern const int checkableTitleOffset;

void markDestructive(QAction& action);

QSize itemSize(const QStyleOptionMenuItem& item);
void paintItem(QPainter& painter, const QStyleOptionMenuItem& item, const QWidget* owner);

} // namespace kestrun::MenuLook
