#pragma once

#include "ui/drag/overlay/OverlayContent.h"
#include "ui/kit/windows/Panel.h"

namespace kestrun {

/// The overlay's window. It is as large as a screen and follows the mouse, so it repaints only what changed.
/// Without a compositor it is cut down to the outlines, the label and the palette.
class GridOverlayView : public Panel {
public:
    explicit GridOverlayView(const UIContext& ui);

    /// In the view's own coordinates.
    const OverlayContent& content() const { return content_; }
    void setContent(OverlayContent content);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRegion changedRegion(const OverlayContent& next) const;
    void reshape();
    void paintZones(QPainter& painter, const QRegion& dirty) const;
    void paintPalette(QPainter& painter) const;

    OverlayContent content_;
    /// The zones' share of the shape, kept because a fine grid has many and they seldom change.
    std::optional<QRegion> zoneOutlines_;
    Subscription compositorChanges_;
};

} // namespace kestrun
