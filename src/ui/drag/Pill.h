#pragma once

#include "ui/drag/TextLine.h"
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
        double opacity;
        double radius = Surface::capsule;
    };

    Pill(std::string_view text, Point center, const Style& style);

    const Rect& frame() const { return frame_; }
    QRegion shape() const;
    void paint(QPainter& painter) const;

private:
    TextLine text_;
    Rect frame_;
    Surface plate_;
};

} // namespace kestrun
