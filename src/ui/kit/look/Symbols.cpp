/*
 * Draws symbols from a built-in table of SVGs, each rendered once in its final colour and pixel
 * size and then taken from Qt's pixmap cache. Icons go through the same paint function, so they
 * share those cached pictures.
 */
#include "ui/kit/look/Symbols.h"

#include "core/text/Concat.h"
#include "platform/Log.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/look/Theme.h"
#include "ui/kit/theme/DrawnIcon.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace kestrun::Symbols {

namespace {

struct Symbol {
    std::string_view name;
    const char* svg;
};

constexpr Symbol symbols[] = {
#include "Symbols.inc"
};

QPixmap render(std::string_view name, int pixels, const QColor& color) {
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::transparent);
    // An unknown name yields a transparent picture. It is cached like any other, so the error
    // isn't logged again at every repaint.
    const auto* symbol = std::ranges::find(symbols, name, &Symbol::name);
    if (symbol == std::end(symbols)) {
        Log("App").error(concat("No symbol is named ", name));
        return picture;
    }
    QPainter painter(&picture);
    QSvgRenderer(QByteArray(symbol->svg)).render(&painter);
    // Keeps the alpha of the drawing and replaces its colours, so the colours in the SVG don't
    // matter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
    return picture;
}

} // namespace

void paint(QPainter& painter, std::string_view name, const QRectF& box, double size, Color color) {
    const double scale = painter.device()->devicePixelRatio();
    // Size 14 on a display scaled by 1.5 gives 21 pixels. At least one is kept, as a painter can't
    // draw on a null pixmap.
    const int pixels = std::max(1, qRound(size * scale));
    const QColor ink = color.resolved();
    // The key holds the resolved colour, so a switch between light and dark finds or makes another
    // picture and nothing has to be invalidated.
    const QString key = QString("symbol %1 %2 %3").arg(toQt(name)).arg(pixels).arg(ink.rgba());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = render(name, pixels, ink);
        QPixmapCache::insert(key, picture);
    }
    // On whole pixels, or the thin lines would blur.
    const QPointF corner = (box.center() * scale - QPointF(pixels, pixels) / 2).toPoint();
    painter.drawPixmap(QRectF(corner / scale, QSizeF(pixels, pixels) / scale), picture, picture.rect());
}

QIcon icon(std::string_view name, Color color) {
    // The name is copied because the icon may outlive the characters that the view points to.
    return drawnIcon(
        [name = std::string(name), color](QPainter& painter, const QRectF& box, QIcon::Mode mode) {
            const Color ink = mode == QIcon::Selected ? Color::white : color;
            // The dimming multiplies the colour's own opacity, so a translucent colour becomes
            // fainter still.
            paint(painter, name, box, box.width(),
                  ink.opacity(mode == QIcon::Disabled ? Theme::disabledOpacity : 1));
        });
}

} // namespace kestrun::Symbols
