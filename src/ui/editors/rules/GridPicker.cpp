/*
 * Draws a slot on a small grid and turns mouse drags into new slots. A left press fixes the
 * starting cell, later moves span from it to the cell under the pointer, and release ends the
 * drag. The range drawn changes only through setSlot(), so the owner has to send a reported slot
 * back for it to appear.
 */
#include "ui/editors/rules/GridPicker.h"

#include "ui/kit/Conversions.h"
#include "ui/kit/look/Miniature.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrun {

namespace {

constexpr double gap = 3;
constexpr Surface backdrop{6, Color::primary.opacity(0.05)};
constexpr Surface cellLook{.radius = 3, .border = Color::primary.opacity(0.2)};
constexpr Surface chosenLook{3, Color::accent.opacity(0.35), Color::accent, 1.5};

/// Whether the gaps leave a point for each cell.
bool fits(std::int64_t cells, double length) {
    // With a gap of 3, 59 columns need 59 * 4 + 3 = 239 of the 240 points available and fit, while
    // 60 need 243 and do not. At a height of 150 the limit is 36 rows.
    return static_cast<double>(cells) * (gap + 1) + gap <= length;
}

} // namespace

GridPicker::GridPicker(std::function<void(const GridSlot&)> onChange) : onChange_(std::move(onChange)) {
    setFixedSize(240, 150);
}

void GridPicker::setSlot(const GridSlot& slot) {
    slot_ = slot;
    update();
}

void GridPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Miniature picture(painter, bounds());
    picture.screen(backdrop);
    if (fits(grid().cols, width()) && fits(grid().rows, height())) {
        picture.cells(grid(), gap, cellLook).slot(slot_, gap, chosenLook);
        return;
    }
    // Too fine to draw. The range alone is shown, a little enlarged so that even one cell can be seen.
    picture.windows({slot_.rect(bounds().insetBy(gap), 0).insetBy(-gap)}, chosenLook);
}

void GridPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragStart_ = cellUnder(*event);
    // Handling the press as a move too lets a plain click report a range, without any dragging.
    mouseMoveEvent(event);
}

void GridPicker::mouseMoveEvent(QMouseEvent* event) {
    // Empty unless a left press began the drag, so moves with only another button held change
    // nothing.
    if (!dragStart_) return;
    const GridSlot dragged = GridSlot::spanning(grid(), *dragStart_, cellUnder(*event));
    // Moves that stay within the same cell give the same range and are not reported again once the
    // owner has set it.
    if (dragged != slot_) onChange_(dragged);
}

void GridPicker::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragStart_.reset();
}

Rect GridPicker::bounds() const {
    return fromQt(QRectF(rect()));
}

GridCell GridPicker::cellUnder(const QMouseEvent& event) const {
    return GridSlot::cell(fromQt(event.position()), bounds(), grid());
}

} // namespace kestrun
