#pragma once

#include <QSize>

class QPainter;
class QStyleOptionMenuItem;

/// The rows of menus and of pop-up pickers.
namespace kestrun::MenuLook {

QSize itemSize(const QStyleOptionMenuItem& item);
void paintItem(QPainter& painter, const QStyleOptionMenuItem& item);

} // namespace kestrun::MenuLook
