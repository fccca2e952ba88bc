/*
 * Turns a press, drag and release into a rectangle, and shows it with its size as it grows. Each
 * change goes through `setSelection`, which repaints the old and new areas and recuts the window's
 * shapes to match. Showing the window starts the attempts to hold the pointer, and hiding it ends
 * them and lets go.
 */
#include "ui/drag/range/RangeSelectionView.h"

#include "core/text/Concat.h"
#include "platform/Scheduler.h"
#include "ui/drag/Outline.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace kestrun {
namespace {

constexpr Color dimming = Color::black.opacity(0.35);
constexpr Surface selectionLook{0, Color::accent.opacity(0.12), Color::accent, 2};
/// Stands in for the dimming where nothing can be dimmed.
constexpr Surface screenEdgeLook{.border = Color::accent, .borderWidth = 2};
constexpr Pill::Style pillStyle{
    .fontSize = 19, .weight = QFont::DemiBold, .padding = {14, 6}, .opacity = 0.6};
constexpr double hintDistanceFromTop = 120;

// The menu from which the selection was started may hold the pointer for a moment longer.
constexpr int grabTries = 100;
// After the first attempt come up to 100 more, 0.02 apart, so the waits between them add up to 2.
constexpr double grabInterval = 0.02;

} // namespace

RangeSelectionView::RangeSelectionView(const UIContext& ui)
    : Panel(ui, {.role = "range-selector", .level = PanelLevel::screenCover}) {
    setCursor(Qt::CrossCursor);
}

std::string RangeSelectionView::pillText() const {
    if (selection_.isEmpty())
        return L("整列する範囲をドラッグで選んでください（Esc で取り消し）",
                 "Drag to select the area to tile (Esc to cancel)");
    return concat(static_cast<int>(selection_.width), " × ", static_cast<int>(selection_.height));
}

void RangeSelectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The selection is cut out of the dimming, so the desktop shows through it undimmed. While it
    // is empty, the whole window is dimmed.
    for (const QRect& part : QRegion(rect()) - toQt(selection_).toAlignedRect())
        painter.fillRect(part, dimming.resolved());
    if (!canBlend()) screenEdgeLook.paint(painter, QRectF(rect()));
    if (!selection_.isEmpty()) selectionLook.paint(painter, selection_);
    pill().paint(painter);
}

void RangeSelectionView::showEvent(QShowEvent*) {
    reshape();
    // The window is not on screen yet, and only one that is can take the pointer.
    nextGrab_ = ui().scheduler.after(0, [this] { holdPointer(grabTries); });
}

void RangeSelectionView::hideEvent(QHideEvent*) {
    // A try still waiting would otherwise take the pointer again after it was let go.
    nextGrab_.reset();
    windowHandle()->setMouseGrabEnabled(false);
}

void RangeSelectionView::mousePressEvent(QMouseEvent* event) {
    // While the pointer is held, presses beyond the window arrive here too. Such a press, with
    // whichever button, gives up the selection.
    if (!QRectF(rect()).contains(event->position())) return cancelled.emit();
    if (event->button() != Qt::LeftButton) return;
    start_ = fromQt(event->position());
    setSelection({});
}

void RangeSelectionView::mouseMoveEvent(QMouseEvent* event) {
    if (start_) setSelection(rectTo(*event));
}

void RangeSelectionView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Without a start, the button went down before this window had the pointer. `start_` is not
    // cleared, as `RangeSelector` drops the view on this signal and makes a new one for the next
    // selection.
    finished.emit(start_ ? std::optional(rectTo(*event)) : std::nullopt);
}

void RangeSelectionView::holdPointer(int triesLeft) {
    if (windowHandle()->setMouseGrabEnabled(true) || triesLeft == 0) return;
    nextGrab_ = ui().scheduler.after(grabInterval, [this, triesLeft] { holdPointer(triesLeft - 1); });
}

void RangeSelectionView::setSelection(const Rect& selection) {
    // This must be taken before the selection changes: the pill's text and place depend on it, and
    // the old outline and pill would otherwise stay on screen.
    const QRegion before = drawnRegion();
    // A rectangle of 200 by 0 becomes the plain empty one, so the hint stays up until the drag has
    // both width and height.
    selection_ = selection.isEmpty() ? Rect{} : selection;
    reshape();
    update(before + drawnRegion());
}

Rect RangeSelectionView::rectTo(const QMouseEvent& event) const {
    // Needs `start_` to be set, which both callers check. A drag up and to the left is turned
    // round: from (300, 200) to (100, 50) gives origin (100, 50) and size 200 by 150.
    return fromQt(QRectF(toQt(*start_), event.position())).normalized();
}

Pill RangeSelectionView::pill() const {
    const Point hintCenter{width() / 2.0, hintDistanceFromTop};
    return {pillText(), selection_.isEmpty() ? hintCenter : selection_.center(), pillStyle, backdrop()};
}

QRegion RangeSelectionView::drawnRegion() const {
    return QRegion(toQt(selection_).toAlignedRect()) + toQt(pill().frame()).toAlignedRect();
}

void RangeSelectionView::reshape() {
    const QRegion pillShape = pill().shape();
    // The pill lies on the same material as the panels, blurred where the desktop blurs.
    setBlurShape(pillShape);
    // Built from the current selection and pill, so it has to run again after each change to them.
    setOpaqueShape(outlineRegion(fromQt(QRectF(rect())), screenEdgeLook) +
                   outlineRegion(selection_, selectionLook) + pillShape);
}

} // namespace kestrun
