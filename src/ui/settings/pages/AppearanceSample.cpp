/*
 * Paints a preview of a panel over a made-up desktop. paintEvent draws the scene in three layers,
 * wallpaper, circles and a window of text, straight onto the widget; where panels show blur, the
 * same scene is drawn again through a tiny image, over the card's area alone. The card is a child
 * widget, so Qt paints it afterwards, on top. The helpers share one painter and count on
 * paintScene having switched its pen off.
 */
#include "ui/settings/pages/AppearanceSample.h"

#include "core/text/Localization.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/PanelBackgroundView.h"
#include "ui/kit/look/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <numeric>

namespace kestrun {
namespace {

// Shared by the wallpaper, the card and the clip of the blur. The last two must agree, or the blur
// would stick out at the card's corners or fall short of them.
constexpr double cornerRadius = 10;
/// Drawn this many times smaller and stretched back, the wallpaper loses its edges as under a blur.
constexpr int blurReduction = 12;

/// Orange, pink, purple and blue. A wallpaper is the same in a light and in a dark appearance.
constexpr std::array<QRgb, 4> wallpaperColors{0xff9500, 0xff2d55, 0xaf52de, 0x007aff};

void paintWallpaper(QPainter& painter, const QRectF& bounds) {
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    // The stops run evenly from 0 to 1: four colors lie at 0, 1/3, 2/3 and 1. The divisor is one
    // less than the count, so the list needs at least two colors.
    for (std::size_t stop = 0; stop < wallpaperColors.size(); ++stop)
        gradient.setColorAt(static_cast<double>(stop) / (wallpaperColors.size() - 1), wallpaperColors[stop]);
    painter.setBrush(gradient);
    painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
}

void paintCircles(QPainter& painter, QPointF center) {
    constexpr std::array diameters{26., 36., 46., 26., 36., 46.};
    constexpr double spacing = 18;
    // The six diameters add up to 216 and the five gaps to 90, so the row is 306 wide. In the
    // sample, 456 wide, it runs from 228 - 153 = 75 to 381.
    constexpr double width =
        std::accumulate(diameters.begin(), diameters.end(), spacing * (diameters.size() - 1));

    painter.setBrush(Color::white.opacity(0.55).resolved());
    double x = center.x() - width / 2;
    for (const double diameter : diameters) {
        painter.drawEllipse(QRectF(x, center.y() - diameter / 2, diameter, diameter));
        x += diameter + spacing;
    }
}

/// Another program's window of text, which the card half covers: where nothing blurs, panels lie over such
/// text as much as over a wallpaper.
void paintWindowOfText(QPainter& painter, const QRectF& bounds) {
    constexpr std::array lines{"$ make -j8",
                               "[ 42%] Building main.cpp",
                               "[ 57%] Building view.cpp",
                               "[ 71%] Linking app",
                               "$ git status",
                               "On branch main"};
    constexpr double lineHeight = 14;
    // With the sample's height of 132 the window is 96 high, and the clip below leaves 84 of that:
    // just enough for six lines of 14.
    const QRectF window(bounds.left() + 56, bounds.top() + 18, 200, bounds.height() - 36);
    const bool isDark = Theme::isDark();
    painter.setBrush(isDark ? QColor(0x1e1f22) : QColor(Qt::white));
    painter.drawRoundedRect(window, 6, 6);

    QFont font("monospace");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    painter.save();
    painter.setClipRect(window.adjusted(8, 6, -8, -6));
    painter.setFont(font);
    painter.setPen(isDark ? QColor(0xe6e6e6) : QColor(Qt::black));
    // drawText takes the baseline, not the top of a line. The first one lies 17 below the window's
    // top, 3 above the end of its line.
    QPointF origin = window.topLeft() + QPointF(8, 6 + lineHeight - 3);
    for (const char* line : lines) {
        painter.drawText(origin, QString::fromLatin1(line));
        origin.ry() += lineHeight;
    }
    painter.restore();
    painter.setPen(Qt::NoPen);
}

// Sets render hint and pen itself, because it runs on the widget's painter as well as on the fresh
// one of the reduced image.
void paintScene(QPainter& painter, const QRectF& bounds) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    paintWallpaper(painter, bounds);
    paintCircles(painter, bounds.center());
    paintWindowOfText(painter, bounds);
}

void paintBlurredScene(QPainter& painter, const QRectF& bounds, const QRectF& clip) {
    // 456 x 132 becomes 38 x 11. At least one pixel each way is kept, as a QPainter can't paint on
    // an empty image.
    QImage reduced((bounds.size() / blurReduction).toSize().expandedTo({1, 1}),
                   QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the wallpaper's rounded corners don't cover them all.
    reduced.fill(Qt::transparent);
    QPainter reducedPainter(&reduced);
    // The factors come from the rounded image size rather than from blurReduction, so the scene
    // fills the image even where the division leaves a remainder.
    reducedPainter.scale(static_cast<double>(reduced.width()) / bounds.width(),
                         static_cast<double>(reduced.height()) / bounds.height());
    paintScene(reducedPainter, bounds);
    reducedPainter.end();

    painter.save();
    QPainterPath card;
    card.addRoundedRect(clip, cornerRadius, cornerRadius);
    painter.setClipPath(card);
    // Without smoothing, the stretched image would show blocks of about 12 pixels instead of a
    // blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched over the full bounds and merely clipped to the card, the blurred copy lines up
    // with the sharp scene around it.
    painter.drawImage(bounds, reduced);
    painter.restore();
}

} // namespace

AppearanceSample::AppearanceSample() {
    auto* card = card_ = new PanelBackgroundView(cornerRadius);
    card->setLayout(Stack::column(
        4, {new Label(L("文字の見え方", "How text looks"), Font::scaled(TextStyle::callout, QFont::DemiBold)),
            new Label(L("配置パネルやミニパレットはこう見えます", "This is how the panels look"),
                      TextStyle::caption, Color::secondary)}));
    card->setContentsMargins(16, 12, 16, 12);
    setLayout(Stack::row(0, {{card, 0, Qt::AlignCenter}}));
    setFixedSize(456, 132);
}

void AppearanceSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintScene(painter, rect());
    if (PanelBackgroundView::showsBlur(*this)) paintBlurredScene(painter, rect(), card_->geometry());
}

} // namespace kestrun
