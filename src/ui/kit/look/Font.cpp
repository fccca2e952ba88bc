#include "ui/kit/look/Font.h"

#include <QStringList>

namespace kestrun::Font {

namespace {

int sizeOf(TextStyle style) {
    switch (style) {
    case TextStyle::largeTitle: return 31;
    case TextStyle::title: return 26;
    case TextStyle::title2: return 20;
    case TextStyle::title3: return 18;
    case TextStyle::headline:
    case TextStyle::body: return 16;
    case TextStyle::callout: return 14;
    case TextStyle::subheadline: return 13;
    case TextStyle::footnote:
    case TextStyle::caption:
    case TextStyle::caption2: break;
    }
    return 12;
}

} // namespace

QFont system(int size, QFont::Weight weight) {
    // Naming the Japanese face keeps kanji from being drawn in their Chinese forms.
    QFont font(QStringList{QStringLiteral("Inter"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(size);
    font.setWeight(weight);
    // Coloured fringes show on translucent panels, and full hinting spoils the spacing.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont scaled(TextStyle style) {
    return scaled(style, style == TextStyle::headline ? QFont::Bold : QFont::Normal);
}

QFont scaled(TextStyle style, QFont::Weight weight) {
    return system(sizeOf(style), weight);
}

} // namespace kestrun::Font
