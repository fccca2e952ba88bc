#pragma once

#include "ui/drag/Pill.h"
#include "ui/kit/windows/Panel.h"

namespace kestrun {

/// The range selector's window: it dims a screen and draws the rectangle that the mouse is making.
///
/// Without a compositor it is cut down to outlines and pills. The mouse would go through the holes, so the
/// window holds the pointer for as long as it is shown.
class RangeSelectionView : public Panel {
public:
    explicit RangeSelectionView(const UIContext& ui);

    /// The button came up. The rectangle is in the view's coordinates; none when the button never went down.
    Signal<std::optional<Rect>> finished;

    /// The rectangle's size, or the hint while there is no rectangle.
    std::string pillText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void holdPointer(int triesLeft);
    void setSelection(const Rect& selection);
    Rect rectTo(const QMouseEvent& event) const;
    Pill pill() const;
    QRegion drawnRegion() const;
    void reshape();

    std::optional<Point> start_;
    /// Empty until the mouse has moved both ways.
    Rect selection_;
    Subscription nextGrab_;
};

} // namespace kestrun
