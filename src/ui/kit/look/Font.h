#pragma once

#include <QFont>

namespace kestrun {

enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2
};

/// The program's typeface. Sizes are in points of our coordinate space, whatever the desktop's text size.
namespace Font {

QFont scaled(TextStyle style);
QFont scaled(TextStyle style, QFont::Weight weight);
QFont system(int size, QFont::Weight weight = QFont::Normal);

} // namespace Font

} // namespace kestrun
