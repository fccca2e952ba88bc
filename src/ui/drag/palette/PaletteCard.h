#pragma once

#include "core/palette/DragPaletteSession.h"
#include "ui/kit/look/PanelBackgroundView.h"

class QPainter;

namespace kestrun {

/// Draws the card of the drag palette and of the mini palette, its top-left corner at the painter's origin.
struct PaletteCard {
    static constexpr double cornerRadius = 14;

    const DragPaletteSession& session;
    /// The mini palette is operated by clicks: it has grid-size buttons and hints of its own.
    bool clickMode = false;
    /// Room beyond the layout's size; it only makes the background larger.
    Size cardExtra;
    /// What the current choice would make of the window.
    std::optional<Size> placementSize;
    /// What shows through the card, as through the panels.
    Backdrop backdrop = Backdrop::sharp;

    void paint(QPainter& painter) const;

    /// The choice and its size; empty while nothing is chosen.
    std::string footerLabel() const;
    std::string footerHint() const;

private:
    void paintBackground(QPainter& painter) const;
    void paintHeaders(QPainter& painter) const;
    void paintMiniGrid(QPainter& painter) const;
    void paintFooter(QPainter& painter) const;
};

} // namespace kestrun
