/*
 * Draws the window list by hand in a scroll area and turns mouse input into selecting, raising and
 * restacking. A press remembers its window; moving far enough makes it a drag, and the release
 * decides what the model is asked to do. Model changes arrive in refresh(), which renews the
 * scroll range and asks for a repaint. Mouse positions are kept in content coordinates, while
 * painting uses viewport coordinates, so scrolling does not upset a drag.
 */
#include "ui/hud/views/WindowList.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/input/KeyEvents.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/look/Surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace kestrun {
namespace {

constexpr int listHeight = 218;
constexpr int rowSpacing = 2;
// From the top of one row to the next: 26 for the row and 2 for the gap.
constexpr int rowPitch = 28;
constexpr int rowRadius = 6;
constexpr int textPadding = 8;
constexpr double minimumDrag = 4;

/// A soft edge made of four rings, each a point wider than the last.
void paintShadow(QPainter& painter, const QRect& rect) {
    // The rings overlap, so the shade is about 0.23 where all four lie and 0.0625 at the outer
    // edge.
    for (int spread = 0; spread < 4; ++spread)
        Surface{static_cast<double>(rowRadius + spread), Color::black.opacity(0.25 / 4)}.paint(
            painter, rect.translated(0, 2) + (QMargins() + spread));
}

} // namespace

WindowList::WindowList(HUDModel& model)
    : model_(model), emptyText_(new Label(L("この画面にウインドウがありません", "No windows on this display"),
                                          TextStyle::callout, Color::secondary)) {
    setFixedHeight(listHeight);
    setFont(Font::scaled(TextStyle::callout));
    setFrameShape(QFrame::NoFrame);
    // A click here leaves the keyboard focus where it is.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(rowPitch);
    verticalScrollBar()->setPageStep(listHeight);
    emptyText_->setParent(viewport());
    emptyText_->move(0, 6);
    changes_ = model.changed.follow([this] { refresh(); });
}

void WindowList::refresh() {
    const int count = static_cast<int>(model_.windows().size());
    emptyText_->setVisible(count == 0);
    // Drops titles that are no longer listed, so the cache does not grow as windows change their
    // titles.
    std::erase_if(shapedTitles_, [this](const auto& entry) {
        return std::ranges::count(model_.windows(), entry.first, &HUDWindow::title) == 0;
    });
    // Ten rows give 280 - 2 - 218 = 60; seven fit, and the maximum stays 0. It must be set before
    // scrolling to a row, as the bar limits its value to its range.
    verticalScrollBar()->setMaximum(std::max(0, count * rowPitch - rowSpacing - listHeight));
    // Scrolls when the selected index has changed, not on other model changes, which would undo
    // the user's own scrolling.
    if (std::exchange(revealedIndex_, model_.selectedWindowIndex()) != model_.selectedWindowIndex())
        scrollToRow(revealedIndex_);
    viewport()->update();
}

void WindowList::scrollToRow(int index) {
    const int top = index * rowPitch;
    const int bottom = top + rowPitch - rowSpacing;
    // Moves no further than needed: row 9 spans 252 to 278, so the value must lie between 60 and
    // 252, and 0 becomes 60. A row already in full view leaves it alone.
    verticalScrollBar()->setValue(std::clamp(verticalScrollBar()->value(), bottom - listHeight, top));
}

QRect WindowList::rowRect(int index) const {
    return {0, index * rowPitch - verticalScrollBar()->value(), viewport()->width(), rowPitch - rowSpacing};
}

QPoint WindowList::contentPoint(const QMouseEvent& event) const {
    // The reverse of the shift in rowRect().
    return event.position().toPoint() + QPoint(0, verticalScrollBar()->value());
}

std::optional<int> WindowList::draggingRow() const {
    // Looked up anew each time, so the row is right after a reload, and none if the window has
    // gone.
    return press_ && press_->rowDrag ? model_.indexOf(press_->window) : std::nullopt;
}

std::optional<int> WindowList::dropTarget() const {
    const auto row = draggingRow();
    if (!row) return std::nullopt;
    // Half a row is enough to move by one: 13 pixels round to 0 steps, 14 to 1, and 40 also to 1.
    const auto steps = static_cast<int>(std::lround(*press_->rowDrag / static_cast<double>(rowPitch)));
    // The list cannot be empty here, since the dragged window was found in it.
    const int target = std::clamp(*row + steps, 0, static_cast<int>(model_.windows().size()) - 1);
    if (target == *row) return std::nullopt;
    return target;
}

void WindowList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    press_.reset();
    const QPoint point = contentPoint(*event);
    // The gap counts as part of the row above it: 27 gives row 0, 28 gives row 1.
    const int index = point.y() / rowPitch;
    if (index < 0 || index >= std::ssize(model_.windows())) return;
    press_ = Press{model_.windows()[index].window, point, event->type() == QEvent::MouseButtonDblClick};
}

void WindowList::mouseMoveEvent(QMouseEvent* event) {
    const auto index = press_ ? model_.indexOf(press_->window) : std::nullopt;
    if (!index) return;
    const QPoint moved = contentPoint(*event) - press_->start;
    // Tests whether a drag has begun, not its distance. A row brought back to where it started is
    // still a drag and does not end as a click.
    if (!press_->rowDrag) {
        if (std::hypot(moved.x(), moved.y()) < minimumDrag) return;
        model_.select(*index, false);
    }
    press_->rowDrag = moved.y();
    viewport()->update();
}

void WindowList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Must come before press_ is cleared, as it reads the drag from there.
    const auto target = dropTarget();
    // Cleared before the model is called, so that a refresh it sets off finds no drag.
    const auto press = std::exchange(press_, std::nullopt);
    const auto index = press ? model_.indexOf(press->window) : std::nullopt;
    viewport()->update();
    if (!index) return;

    if (press->rowDrag) {
        if (target) model_.moveWindow(*index, *target);
    } else if (press->isSecondClick) {
        model_.select(*index, false);
        model_.raiseSelectedWindow();
    } else {
        model_.select(*index, KeyEvents::isCommandClick(*event));
    }
}

void WindowList::hideEvent(QHideEvent*) {
    // The release may not arrive once the list is hidden.
    press_.reset();
}

void WindowList::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // Left out of the loop and painted last, so that it lies above the other rows. Without a drag
    // this is empty and equals no row's id.
    const auto dragged = draggingRow();
    for (const auto& row : model_.windows())
        if (const QRect rect = rowRect(row.id); row.id != dragged && rect.intersects(viewport()->rect()))
            paintRow(painter, row.id, rect);
    if (dragged) paintDrag(painter, *dragged);
}

const ShapedLine& WindowList::shapedTitle(const std::string& title) {
    // The reference points into a map, so adding other titles leaves it valid; a refresh or a
    // resize may not.
    if (const auto known = shapedTitles_.find(title); known != shapedTitles_.end()) return known->second;
    const QString fitted = fontMetrics().elidedText(PlainText::singleLine(title), Qt::ElideMiddle,
                                                    viewport()->width() - 2 * textPadding);
    return shapedTitles_.try_emplace(title, fitted, font()).first->second;
}

void WindowList::paintRow(QPainter& painter, int index, const QRect& rect) {
    const bool isSelected = model_.isSelected(index);
    if (isSelected) Surface{rowRadius, Color::accent.opacity(0.85)}.paint(painter, rect);

    const QFontMetrics metrics = fontMetrics();
    painter.setPen((isSelected ? Color::white : Color::primary).resolved());
    // Centres the line in the row: with a height of 16 and an ascent of 12, a row of 26 has its
    // baseline 17 below its top.
    const int baseline = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    shapedTitle(model_.windows()[index].title).draw(painter, textPadding, baseline);
}

// Call this only during a drag, as it reads the drag distance unchecked.
void WindowList::paintDrag(QPainter& painter, int index) {
    if (const auto target = dropTarget()) {
        const QRect row = rowRect(*target);
        // The line goes into the gap on the side where the row will land: above the target when
        // moving up, below it when moving down.
        const int y = *target < index ? row.top() - rowSpacing : row.top() + row.height();
        // At either end of the list there is no gap to draw it in.
        const int visibleY =
            row.intersects(viewport()->rect()) ? std::clamp(y, 0, listHeight - rowSpacing) : y;
        Surface{Surface::capsule, Color::accent}.paint(painter, QRectF(0, visibleY, row.width(), rowSpacing));
    }
    const QRect lifted = rowRect(index).translated(0, *press_->rowDrag);
    paintShadow(painter, lifted);
    // The rows that it passes over must not show through its title.
    Surface{rowRadius, Color::windowBackground}.paint(painter, lifted);
    paintRow(painter, index, lifted);
}

} // namespace kestrun
