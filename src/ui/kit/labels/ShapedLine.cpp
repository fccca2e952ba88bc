/*
 * Lays out a text once as a single unwrapped line, then measures and draws it from the stored
 * layout.
 */
#include "ui/kit/labels/ShapedLine.h"

#include <QTextLayout>

namespace kestrun {

ShapedLine::ShapedLine(const QString& text, const QFont& font)
    : layout_(std::make_shared<QTextLayout>(text, font)) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout_->setTextOption(option);
    // Keeps the glyphs after the layout ends; otherwise drawing would have to shape the text
    // again.
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    // The only line, which `width` and `draw` fetch as number 0.
    layout_->createLine();
    layout_->endLayout();
}

double ShapedLine::width() const {
    return layout_->lineAt(0).horizontalAdvance();
}

void ShapedLine::draw(QPainter& painter, int x, int baseline) const {
    const QTextLine line = layout_->lineAt(0);
    // Qt places a line by its top, so the ascent is taken off: baseline 15 with ascent 12 draws at
    // 3.
    line.draw(&painter, QPointF(x, baseline - line.ascent()));
}

} // namespace kestrun
