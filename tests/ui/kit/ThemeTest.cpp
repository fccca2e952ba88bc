#include "ui/kit/look/Theme.h"

#include "ui/kit/look/Miniature.h"
#include "ui/kit/theme/Palettes.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Theme, ADesktopsOwnPaletteIsKeptUnlessItsThemeIsDark) {
    QPalette desktop(Qt::lightGray);
    desktop.setColor(QPalette::Highlight, Qt::magenta);
    EXPECT_EQ(Palettes::chosen(desktop, "Adwaita"), desktop);
    EXPECT_TRUE(Palettes::isDark(Palettes::chosen(desktop, "Adwaita:dark")));
    EXPECT_TRUE(Palettes::isDark(Palettes::chosen(desktop, "Arc-Dark")));
}

TEST(Theme, ColoursFollowThePalette) {
    constexpr Color faint = Color::primary.opacity(0.2);
    Theme::setDark(true);
    EXPECT_GT(faint.resolved().lightness(), 200);
    Theme::setDark(false);
    EXPECT_LT(faint.resolved().lightness(), 50);
    EXPECT_EQ(faint.resolved().alpha(), 51);
}

TEST(Miniature, StretchesAScreenToFillThePictureAndSurvivesAnAbsurdGrid) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const Surface white{.fill = Color::white};
    Miniature(painter, {0, 0, 100, 100})
        .windows({{2000, 25, 1000, 250}}, {1000, 25, 2000, 500}, white)
        .cells({1'000'000'000, 1'000'000'000}, 0, white);
    EXPECT_EQ(image.pixelColor(50, 49), Qt::white);
    EXPECT_EQ(image.pixelColor(49, 49), Qt::black);
    EXPECT_EQ(image.pixelColor(50, 50), Qt::black);
}

} // namespace
} // namespace kestrun
