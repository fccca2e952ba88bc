#pragma once

#include "ui/drag/TextLine.h"
#include "ui/kit/look/PanelBackgroundView.h"
#include "ui/kit/look/Surface.h"

namespace kestrun {

/// White text on a dark rounded plate, readable over whatever lies on the desktop.
class Pill {
public:
    struct Style {
        int fontSize;
        QFont::Weight weight;
        /// Between the text and each edge of the plate.
        Size padding;
        /// The plate's darkness where nothing behind it can be read.
        double opacity;
        double radius = Surface::capsule;
    };

    /// A plate on our own painting.
    Pill(std::string_view text, Point center, const Style& style);
    /// A plate on the desktop, which lets no more of `backdrop` through than a panel's background would:
    /// where text behind shows sharp, it would otherwise run into the plate's own.
    Pill(std::string_view text, Point center, const Style& style, Backdrop backdrop);

    const Rect& frame() const { return frame_; }
    QRegion shape() const;
    void paint(QPainter& painter) const;

private:
    TextLine text_;
    Rect frame_;
    Surface plate_;
};

} // namespace kestrun
