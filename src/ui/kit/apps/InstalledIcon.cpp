#include "ui/kit/apps/InstalledIcon.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/look/Surface.h"
#include "ui/kit/look/Symbols.h"
#include "ui/kit/theme/DrawnIcon.h"

#include <QImageReader>

namespace kestrun {

namespace {

QIcon genericIcon() {
    return drawnIcon([](QPainter& painter, const QRectF& square, QIcon::Mode) {
        const double side = square.width();
        const QRectF tile = square - (QMarginsF() + std::round(side / 16));
        Surface{side / 5, Color::white}.paint(painter, tile);
        Surface{side / 5, Color::black.opacity(0.48)}.paint(painter, tile);
        Symbols::paint(painter, "app", square, 2 * std::round(side * 0.3), Color::white);
    });
}

} // namespace

QIcon installedIcon(const InstalledApplication& application) {
    const QString name = toQt(application.icon);
    if (name.startsWith('/')) return QImageReader(name).canRead() ? QIcon(name) : genericIcon();
    return !name.isEmpty() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : genericIcon();
}

} // namespace kestrun
