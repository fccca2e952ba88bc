#pragma once

#include "core/geometry/Rect.h"
#include "ui/kit/look/Color.h"

#include <QFont>

#include <string_view>

class QPainter;

namespace kestrun {

/// One line of plain text that is drawn at a point rather than fitted into a box.
class TextLine {
public:
    TextLine(std::string_view text, QFont font);

    Size size() const;

    /// The text's box when it is centred on `center`, grown by `padding` on every side.
    Rect boxAround(Point center, Size padding = {}) const;

    /// The same text with its middle left out, if it is wider than `width`.
    TextLine shortenedTo(double width) const;

    void paint(QPainter& painter, Point topLeft, Color color) const;
    void paintCentered(QPainter& painter, const Rect& box, Color color) const;

private:
    QString text_;
    QFont font_;
};

} // namespace kestrun
