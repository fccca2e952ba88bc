#pragma once

#include "core/palette/DragPaletteSession.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// What the overlay shows, from back to front.
struct OverlayContent {
    /// A card that a window of its own draws above the overlay, and whose shadow the overlay casts.
    std::optional<Rect> shadowedCard;
    /// The drop zones, or the cells of the free grid.
    std::vector<Rect> zones;
    /// Where the window would go.
    std::optional<Rect> previewRect;
    /// The drag palette, at its own `paletteFrame`. It takes the place of the label.
    std::optional<DragPaletteSession> session;

    /// Put in front of the label's hint.
    std::optional<std::string> caption;
    bool showsLabel = true;
    bool operator==(const OverlayContent&) const = default;

    OverlayContent offsetBy(double dx, double dy) const;

    /// The text in the middle of the preview, if it has one.
    std::optional<std::string> label() const;
};

} // namespace kestrun
