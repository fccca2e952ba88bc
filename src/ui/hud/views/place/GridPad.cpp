/*
 * Turns the pointer's position into a range of grid cells and paints the grid. A press sets the
 * anchor, moves report the range to the model as the hover slot, and the release places the window
 * there. The highlight is painted from the model's hover slot, not from a copy kept here.
 */
#include "ui/hud/views/place/GridPad.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/look/Surface.h"
#include "ui/kit/look/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrun {
namespace {

bool covers(const std::optional<GridSlot>& slot, GridCell cell) {
    // Both corners belong to the slot: columns 1 to 3 cover three columns. No slot covers nothing.
    return slot && slot->from.col <= cell.col && cell.col <= slot->to.col && slot->from.row <= cell.row &&
           cell.row <= slot->to.row;
}

} // namespace

GridPad::GridPad(HUDModel& model) : model_(model) {
    // Without this, moves would arrive only while a button is down.
    setMouseTracking(true);
}

GridSlot GridPad::slotAt(const QMouseEvent& event) const {
    const auto cell = GridSlot::cell(fromQt(event.position()), fromQt(QRectF(rect())), model_.grid());
    return GridSlot::spanning(model_.grid(), dragAnchor_.value_or(cell), cell);
}

void GridPad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // An old anchor would stretch the new slot; without one, it is the single cell under the
    // pointer, whose corner becomes the anchor.
    dragAnchor_.reset();
    const auto slot = slotAt(*event);
    dragAnchor_ = slot.from;
    model_.setHoverSlot(slot);
}

void GridPad::mouseMoveEvent(QMouseEvent* event) {
    model_.setHoverSlot(slotAt(*event));
}

void GridPad::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragAnchor_) return;
    // Read before the anchor is cleared, or a drag would shrink to its last cell.
    const auto slot = slotAt(*event);
    dragAnchor_.reset();
    model_.place(slot);
}

void GridPad::leaveEvent(QEvent*) {
    // During a drag the range stays, even if the pointer strays outside.
    if (!dragAnchor_) model_.setHoverSlot(std::nullopt);
}

void GridPad::hideEvent(QHideEvent*) {
    dragAnchor_.reset();
    model_.setHoverSlot(std::nullopt);
}

void GridPad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (model_.selectedCount() != 1) painter.setOpacity(Theme::disabledOpacity);
    const auto grid = model_.grid();
    // Kept as fractions, so that the cells fill the pad exactly: 300 across 8 columns is 37.5
    // each.
    const Size size{width() / static_cast<double>(grid.cols), height() / static_cast<double>(grid.rows)};
    for (std::int64_t row = 0; row < grid.rows; ++row) {
        for (std::int64_t col = 0; col < grid.cols; ++col) {
            const Point corner{static_cast<double>(col) * size.width, static_cast<double>(row) * size.height};
            const double opacity = covers(model_.hoverSlot(), {col, row}) ? 0.14 : 0.035;
            Surface{5, Color::primary.opacity(opacity)}.paint(painter, Rect::from(corner, size).insetBy(1.5));
        }
    }
}

} // namespace kestrun
