#pragma once

#include "core/geometry/GridSlot.h"

#include <QWidget>

#include <optional>

namespace kestrun {

class HUDModel;

/// The cells over the miniature. A click places the selected window in a cell, a drag in a range of them.
class GridPad : public QWidget {
public:
    explicit GridPad(HUDModel& model);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// From the anchor to the pointer, or the pointer's own cell while no button is down.
    GridSlot slotAt(const QMouseEvent& event) const;

    HUDModel& model_;
    std::optional<GridCell> dragAnchor_;
};

} // namespace kestrun
