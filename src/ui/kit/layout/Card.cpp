/*
 * Paints its surface across the whole widget, while the padding insets only the layout it is
 * given.
 */
#include "ui/kit/layout/Card.h"

#include <QPainter>

namespace kestrun {

Card::Card(const Surface& surface, QLayout* content, QMargins padding) : surface_(surface) {
    setLayout(content);
    setContentsMargins(padding);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    surface_.paint(painter, rect());
}

} // namespace kestrun
