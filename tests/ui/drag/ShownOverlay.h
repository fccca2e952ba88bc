#pragma once

#include "support/ui/Widgets.h"
#include "ui/drag/overlay/GridOverlayView.h"
#include "ui/kit/Conversions.h"

#include <stdexcept>

namespace kestrun {

inline bool showsOverlay() {
    return Widgets::window("overlay") != nullptr;
}

inline GridOverlayView& overlayView() {
    if (auto* view = dynamic_cast<GridOverlayView*>(Widgets::window("overlay"))) return *view;
    throw std::runtime_error("No overlay is shown");
}

/// What the user sees on the overlay, in the desktop's coordinates.
inline OverlayContent shownOverlay() {
    const Rect frame = overlayView().frame();
    return overlayView().content().offsetBy(frame.x, frame.y);
}

} // namespace kestrun
