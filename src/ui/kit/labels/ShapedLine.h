#pragma once

#include <memory>

class QFont;
class QPainter;
class QString;
class QTextLayout;

namespace kestrun {

/// A line of text that has been turned into glyphs. That costs far more than drawing them, so a widget that
/// paints the same text again and again keeps one. Copies share the glyphs.
class ShapedLine {
public:
    ShapedLine(const QString& text, const QFont& font);

    double width() const;
    /// With the painter's pen.
    void draw(QPainter& painter, int x, int baseline) const;

private:
    std::shared_ptr<QTextLayout> layout_;
};

} // namespace kestrun
