/*
 * Shows rows in a scroll area and turns clicks, arrow keys and drags into calls of the owner's
 * callbacks. The rows read the options and chosen_ from the list, and setRows() replaces them all
 * whenever the owner's data changes. A drag starts in a Row, which passes its pointer height to
 * showDropMarker() and finally to drop(). All heights are measured in the scrolled widget, so they
 * hold while the list scrolls.
 */
#include "ui/editors/shared/RowList.h"

#include "ui/kit/controls/Clickable.h"
#include "ui/kit/controls/Menus.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Stack.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace kestrun {

namespace {

// Also the height of the drop marker, which therefore fills the space between two rows exactly.
constexpr int rowSpacing = 2;
constexpr Surface chosenSurface{6, Color::accent.opacity(0.85)};
constexpr Surface hoveredSurface{6, Color::primary.opacity(0.06)};
constexpr Surface draggedSurface{6, Color::accent.opacity(0.18)};

} // namespace

class RowList::Row final : public Clickable {
public:
    // The index is fixed for the life of the row. After a change of order the owner has to call
    // setRows(), or the callbacks would get old positions.
    Row(RowList& list, std::size_t index, QLayout* content) : Clickable({}), list_(list), index_(index) {
        const Options& options = list.options_;
        setLayout(content);
        setContentsMargins(options.rowPadding);
        showAtRest();
        if (options.onChoose) connect(this, &Row::clicked, this, [this] { list_.options_.onChoose(index_); });
        if (options.fillContextMenu)
            Menus::setContextMenu(*this,
                                  [this](QMenu& menu) { list_.options_.fillContextMenu(index_, menu); });
    }

private:
    bool isInteractive() const { return list_.options_.onChoose || list_.options_.onMove; }

    /// Among the rows, which may have scrolled since the press.
    int heightOf(const QMouseEvent& event) const { return mapTo(list_.widget(), event.pos()).y(); }

    void showAtRest() {
        const Surface& rest = list_.options_.rowSurface;
        // An empty chosen_ equals no index, so without a choice each row gets its resting look.
        if (index_ == list_.chosen_)
            setSurfaces(chosenSurface, chosenSurface);
        else
            setSurfaces(rest, isInteractive() ? hoveredSurface : rest);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!isInteractive()) return;
        if (event->button() == Qt::LeftButton && list_.options_.onMove) pressedAt_ = heightOf(*event);
        Clickable::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const int y = heightOf(*event);
        // With a drag distance of 10, a press at 40 becomes a drag at 50 or at 30. Smaller
        // movements remain a click.
        if (pressedAt_ && std::abs(y - *pressedAt_) >= QApplication::startDragDistance()) beginDrag();
        // During a drag the base class gets no moves, as a button that tracks the pointer could go
        // down again.
        if (isDragged_)
            list_.showDropMarker(y);
        else
            Clickable::mouseMoveEvent(event);
    }

    void beginDrag() {
        // Without a press height, later moves can't begin the drag a second time.
        pressedAt_.reset();
        isDragged_ = true;
        // Lifts the button, so that the release ending the drag doesn't count as a click too.
        setDown(false);
        setCursor(Qt::ClosedHandCursor);
        if (index_ != list_.chosen_) setSurfaces(draggedSurface, draggedSurface);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        pressedAt_.reset();
        Clickable::mouseReleaseEvent(event);
        // Ends the drag state and tells in one step whether there was a drag; a plain click stops
        // here.
        if (!std::exchange(isDragged_, false)) return;
        unsetCursor();
        showAtRest();
        // A row that was replaced during the drag no longer knows its place.
        if (isVisible()) list_.drop(index_, heightOf(*event));
    }

    RowList& list_;
    std::size_t index_;
    /// Set while a press may still become a drag.
    std::optional<int> pressedAt_;
    bool isDragged_ = false;
};

RowList::RowList(Options options)
    : options_(std::move(options)), dropMarker_(new Card({1, Color::accent}, Stack::row(0))) {
    // The margins leave room for the marker above the first row and below the last.
    Stack::scrollIn(*this, Stack::widget(Stack::column(0), {0, rowSpacing, 0, rowSpacing}));
    if (options_.onChoose) setFocusPolicy(Qt::StrongFocus);
    // As a child of the scrolled widget the marker moves with the rows and shares their
    // coordinates. It is in no layout, so its geometry stays as set and setRows() doesn't clear it
    // away with the old page.
    dropMarker_->setParent(widget());
    dropMarker_->hide();
}

void RowList::setRows(const std::vector<QLayout*>& contents, std::optional<std::size_t> chosen) {
    // Has to come before the rows are made, since their constructor compares its index with
    // chosen_.
    chosen_ = chosen;
    rows_.clear();
    auto* column = Stack::column(rowSpacing, {contents.empty() ? makePlaceholder() : nullptr});
    for (QLayout* content : contents)
        column->addWidget(rows_.emplace_back(new Row(*this, rows_.size(), content)));
    // Takes the spare height, so that a few rows stay together at the top.
    column->addStretch(1);

    dropMarker_->hide();
    Stack::clear(widget()->layout());
    QWidget* page = Stack::widget(column);
    widget()->layout()->addWidget(page);
    // Left to Qt, it would appear a moment later, when the empty list has already scrolled to the top.
    page->show();
}

QWidget* RowList::makePlaceholder() const {
    if (options_.placeholder.empty()) return nullptr;
    auto* label = new Label(options_.placeholder, TextStyle::callout, Color::secondary);
    label->setContentsMargins(options_.rowPadding.left(), 6, 0, 6);
    return label;
}

void RowList::scrollToChosen() {
    if (!chosen_ || !isVisible()) return;
    // New rows have no place until the area has made room for them.
    QEvent request(QEvent::LayoutRequest);
    // Sent rather than posted, so that the layout is done before the next line asks for the row's
    // position.
    QApplication::sendEvent(this, &request);
    ensureWidgetVisible(rows_[*chosen_], 0, rowSpacing);
}

void RowList::keyPressEvent(QKeyEvent* event) {
    const bool isUp = event->key() == Qt::Key_Up;
    if (!chosen_ || !(isUp || event->key() == Qt::Key_Down)) return QScrollArea::keyPressEvent(event);
    // Moves by one row and stops at the ends: with three rows, Down on row 2 does nothing. The
    // highlight follows once the owner sets the rows again.
    if (*chosen_ != (isUp ? 0 : rows_.size() - 1)) options_.onChoose(isUp ? *chosen_ - 1 : *chosen_ + 1);
}

/// The number of rows whose middle lies above `y`.
std::size_t RowList::gapAt(int y) const {
    // The result runs from 0 to the number of rows. With middles at 11, 33 and 55, a height of 40
    // gives 2, the gap before the third row.
    return static_cast<std::size_t>(std::ranges::count_if(
        rows_, [&](const Row* row) { return row->mapTo(widget(), row->rect().center()).y() < y; }));
}

void RowList::showDropMarker(int y) {
    if (rows_.empty()) return;
    // Scrolls when the pointer passes the edge, which lets a drag reach rows out of view.
    ensureVisible(0, y, 0, 0);
    const std::size_t gap = gapAt(y);
    // The marker starts at the lower edge of the row before the gap, or at the very top for gap 0.
    const int top = gap == 0 ? 0 : rows_[gap - 1]->mapTo(widget(), QPoint(0, rows_[gap - 1]->height())).y();
    dropMarker_->setGeometry(0, top, widget()->width(), rowSpacing);
    dropMarker_->show();
    dropMarker_->raise();
}

void RowList::drop(std::size_t row, int y) {
    dropMarker_->hide();
    // Gaps are counted with the dragged row still in place, so both gaps next to it mean no move.
    // Row 1 of three stays put for gaps 1 and 2, while gap 3 reports onMove(1, 3), the end of the
    // list.
    if (const std::size_t gap = gapAt(y); gap != row && gap != row + 1) options_.onMove(row, gap);
}

} // namespace kestrun
