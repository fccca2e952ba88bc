#include "ui/drag/overlay/PaletteShadow.h"

#include "ui/drag/palette/PaletteCard.h"
#include "ui/kit/look/Theme.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <numbers>

namespace kestrun {
namespace {

constexpr double blurRadius = 22;
constexpr double drop = 6;
/// Beyond this distance from the card nothing of the shadow can be seen.
constexpr int reach = 30;

/// How far a point lies outside the card, from its distances to the card's centre; negative inside.
double distanceFromCard(Size card, double dx, double dy) {
    const double radius = PaletteCard::cornerRadius;
    const double x = std::abs(dx) - card.width / 2 + radius;
    const double y = std::abs(dy) - card.height / 2 + radius;
    return std::hypot(std::max(x, 0.0), std::max(y, 0.0)) + std::min(std::max(x, y), 0.0) - radius;
}

/// The card in black, blurred: a Gaussian blur turns an edge into the error function.
QImage blurredCard(Size card) {
    constexpr double spread = blurRadius / 2 * std::numbers::sqrt2;
    QImage image(qRound(card.width) + 2 * reach, qRound(card.height) + 2 * reach,
                 QImage::Format_ARGB32_Premultiplied);
    const QPointF center = QRectF(image.rect()).center() - QPointF(0.5, 0.5);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double cover =
                std::erfc(distanceFromCard(card, x - center.x(), y - center.y()) / spread) / 2;
            image.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * cover)));
        }
    }
    return image;
}

} // namespace

void paintPaletteShadow(QPainter& painter, Size card) {
    // The drag palette has one size, the mini palette a few, as its side list grows.
    static std::map<std::pair<int, int>, QImage> shadows;
    auto& shadow = shadows[{qRound(card.width), qRound(card.height)}];
    if (shadow.isNull()) shadow = blurredCard(card);
    painter.setOpacity(Theme::isDark() ? 0.5 : 0.25);
    painter.drawImage(QPointF(-reach, drop - reach), shadow);
    painter.setOpacity(1);
}

Rect paletteShadowFrame(const Rect& card) {
    return card.insetBy(-reach).offsetBy(0, drop);
}

} // namespace kestrun
