#pragma once

#include "core/geometry/GridSlot.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace kestrun {

/// A grid on which the user drags out a range of cells. It reports each new range, and goes on showing the
/// slot that it was given.
class GridPicker : public QWidget {
public:
    explicit GridPicker(std::function<void(const GridSlot&)> onChange);

    void setSlot(const GridSlot& slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Rect bounds() const;
    /// The slot's grid with at least one cell, which a hand-edited one may lack.
    GridSize grid() const { return {slot_.grid.cols, slot_.grid.rows}; }
    GridCell cellUnder(const QMouseEvent& event) const;

    GridSlot slot_;
    std::function<void(const GridSlot&)> onChange_;
    std::optional<GridCell> dragStart_;
};

} // namespace kestrun
