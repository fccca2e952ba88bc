#pragma once

#include "ui/kit/Conversions.h"
#include "ui/kit/look/Surface.h"

namespace kestrun {

/// The pixels of a surface's border: all that can be shown of a translucent surface without a compositor.
/// A dark seam is left on the inside, so that a light border also shows on a light desktop.
inline QRegion outlineRegion(const Rect& rect, const Surface& look) {
    const double width = std::ceil(look.borderWidth) + 1;
    return roundedRegion(toQt(rect), look.radius) -
           roundedRegion(toQt(rect.insetBy(width)), std::max(look.radius - width, 0.0));
}

} // namespace kestrun
