#include "ui/drag/overlay/PaletteShadow.h"

#include "ui/drag/palette/PaletteCard.h"
#include "ui/kit/look/Theme.h"

#include <QImage>
#include <QPainter>

#include <numbers>

namespace kestrun {
namespace {

constexpr double blurRadius = 22;
constexpr double drop = 6;
/// Beyond this distance from the card nothing of the shadow can be seen.
constexpr int reach = 30;

/// How far a point lies outside the card, from its distances to the card's centre; negative inside.
double distanceFromCard(double dx, double dy) {
    const double radius = PaletteCard::cornerRadius;
    const double x = std::abs(dx) - DragPaletteLayout::size.width / 2 + radius;
    const double y = std::abs(dy) - DragPaletteLayout::size.height / 2 + radius;
    return std::hypot(std::max(x, 0.0), std::max(y, 0.0)) + std::min(std::max(x, y), 0.0) - radius;
}

/// The card in black, blurred: a Gaussian blur turns an edge into the error function.
QImage blurredCard() {
    constexpr double spread = blurRadius / 2 * std::numbers::sqrt2;
    QImage image(static_cast<int>(DragPaletteLayout::size.width) + 2 * reach,
                 static_cast<int>(DragPaletteLayout::size.height) + 2 * reach,
                 QImage::Format_ARGB32_Premultiplied);
    const QPointF center = QRectF(image.rect()).center() - QPointF(0.5, 0.5);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double cover = std::erfc(distanceFromCard(x - center.x(), y - center.y()) / spread) / 2;
            image.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * cover)));
        }
    }
    return image;
}

} // namespace

void paintPaletteShadow(QPainter& painter) {
    static const QImage shadow = blurredCard();
    painter.setOpacity(Theme::isDark() ? 0.5 : 0.25);
    painter.drawImage(QPointF(-reach, drop - reach), shadow);
    painter.setOpacity(1);
}

} // namespace kestrun
