/*
 * Lays out the text and its plate once, in the constructor, so that `shape` and `paint` work from
 * the same frame.
 */
#include "ui/drag/Pill.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/look/Font.h"

#include <algorithm>

namespace kestrun {

Pill::Pill(std::string_view text, Point center, const Style& style)
    : text_(text, Font::system(style.fontSize, style.weight)),
      frame_(text_.boxAround(center, style.padding)), plate_{.radius = style.radius,
                                                             .fill = Color::black.opacity(style.opacity)} {}

// The greater of the two opacities wins: a backdrop can darken the plate but never lighten it
// below `style.opacity`. The frame doesn't depend on it.
Pill::Pill(std::string_view text, Point center, const Style& style, Backdrop backdrop)
    : Pill(text, center,
           {style.fontSize, style.weight, style.padding,
            std::max(style.opacity, PanelBackgroundView::opacity(backdrop)), style.radius}) {}

QRegion Pill::shape() const {
    return roundedRegion(toQt(frame_), plate_.radius);
}

void Pill::paint(QPainter& painter) const {
    plate_.paint(painter, frame_);
    text_.paintCentered(painter, frame_, Color::white);
}

} // namespace kestrun
