#include "ui/kit/apps/InstalledIcon.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/look/Surface.h"
#include "ui/kit/look/Symbols.h"
#include "ui/kit/theme/DrawnIcon.h"

#include <QPainter>

namespace kestrun {

namespace {

/// Keeps Qt's remarks on other programs' icon files out of our log, for as long as it lives.
class Hush {
public:
    Hush() : handler_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() { qInstallMessageHandler(handler_); }

private:
    QtMessageHandler handler_;
};

void paintGeneric(QPainter& painter, const QRectF& square) {
    const double side = square.width();
    const QRectF tile = square - (QMarginsF() + std::round(side / 16));
    Surface{side / 5, Color::white}.paint(painter, tile);
    Surface{side / 5, Color::black.opacity(0.48)}.paint(painter, tile);
    Symbols::paint(painter, "app", square, 2 * std::round(side * 0.3), Color::white);
}

/// An icon that is missing, or that uses more of SVG than Qt knows, comes out all but empty.
bool isBlank(const QImage& image) {
    constexpr double leastCoverage = 0.04;
    double covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) / 255.0;
    return covered <= leastCoverage * image.width() * image.height();
}

QIcon named(const QString& name) {
    if (name.isEmpty()) return {};
    const Hush hush;
    return name.startsWith('/') ? QIcon(name) : QIcon::fromTheme(name);
}

QImage rendered(const QIcon& icon, QSize size, double devicePixelRatio) {
    const Hush hush;
    return icon.pixmap(size, devicePixelRatio).toImage();
}

} // namespace

// Every icon fills the same square, whatever sizes and proportions it comes in.
QIcon installedIcon(const InstalledApplication& application) {
    return drawnIcon([source = named(toQt(application.icon))](QPainter& painter, const QRectF& square,
                                                              QIcon::Mode) {
        const QImage image = rendered(source, square.size().toSize(), painter.device()->devicePixelRatio());
        if (isBlank(image)) return paintGeneric(painter, square);
        QRectF target({}, QSizeF(image.size()).scaled(square.size(), Qt::KeepAspectRatio));
        target.moveCenter(square.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    });
}

} // namespace kestrun
