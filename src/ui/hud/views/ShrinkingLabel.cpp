/*
 * Fits a line of text to its width by lowering the font's pixel size step by step.
 */
#include "ui/hud/views/ShrinkingLabel.h"

#include "ui/kit/Conversions.h"

#include <QFontMetricsF>

#include <cmath>

namespace kestrun {

ShrinkingLabel::ShrinkingLabel(std::string_view text, const QFont& font, double minimumScale, Color color)
    : Label(text, font, color), fullFont_(font),
      smallestSize_(static_cast<int>(std::round(font.pixelSize() * minimumScale))) {
    // Ignored keeps a long text from widening the layout around it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height());
}

void ShrinkingLabel::resizeEvent(QResizeEvent*) {
    const QString line = toQt(text());
    // Starts from the full size each time, so the text grows back when there is room again.
    QFont font = fullFont_;
    while (font.pixelSize() > smallestSize_ && QFontMetricsF(font).horizontalAdvance(line) > width())
        font.setPixelSize(font.pixelSize() - 1);
    setFont(font);
}

} // namespace kestrun
