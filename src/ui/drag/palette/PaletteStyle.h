#pragma once

#include "ui/kit/look/Color.h"
#include "ui/kit/look/Font.h"
#include "ui/kit/look/Theme.h"

/// The colours and fonts that the palette card and its side list share.
namespace kestrun::PaletteStyle {

/// Black at the opacity `light`, or in the dark appearance white at the opacity `dark`.
inline Color ink(double light, double dark) {
    return Theme::isDark() ? Color::white.opacity(dark) : Color::black.opacity(light);
}

inline Color primary() {
    return ink(0.88, 0.92);
}
inline Color secondary() {
    return ink(0.5, 0.55);
}
inline Color header() {
    return ink(0.65, 0.7);
}
inline Color divider() {
    return ink(0.1, 0.12);
}

inline QFont headerFont() {
    return Font::system(13, QFont::DemiBold);
}
inline QFont hintFont() {
    return Font::system(13);
}

} // namespace kestrun::PaletteStyle
