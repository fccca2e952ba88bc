/*
 * Measures and draws a line of text with the metrics of one font, so that the box from `boxAround`
 * suits what `paintCentered` later draws in it.
 */
#include "ui/drag/TextLine.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kestrun {

TextLine::TextLine(std::string_view text, QFont font)
    : text_(PlainText::singleLine(text)), font_(std::move(font)) {}

Size TextLine::size() const {
    const QFontMetricsF metrics(font_);
    return {metrics.horizontalAdvance(text_), metrics.height()};
}

Rect TextLine::boxAround(Point center, Size padding) const {
    const Size text = size();
    const Size box{text.width + 2 * padding.width, text.height + 2 * padding.height};
    // Rounding comes last, so the box can differ slightly from the exact size. `paintCentered`
    // measures the text again and centres it in whatever box it gets.
    return Rect::from({center.x - box.width / 2, center.y - box.height / 2}, box).rounded();
}

TextLine TextLine::shortenedTo(double width) const {
    return {fromQt(QFontMetricsF(font_).elidedText(text_, Qt::ElideMiddle, width)), font_};
}

void TextLine::paint(QPainter& painter, Point topLeft, Color color) const {
    painter.setFont(font_);
    painter.setPen(color.resolved());
    // Qt takes the y of the baseline here, not of the top, hence the ascent.
    painter.drawText(QPointF(topLeft.x, topLeft.y + QFontMetricsF(font_).ascent()), text_);
}

void TextLine::paintCentered(QPainter& painter, const Rect& box, Color color) const {
    const Size text = size();
    paint(painter, {box.midX() - text.width / 2, box.midY() - text.height / 2}, color);
}

} // namespace kestrun
