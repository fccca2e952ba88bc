/*
 * Keeps a number and steps it by one from a click or an arrow key. Both ways meet in `step`, which
 * limits the result, stores it and then calls back; `setValue` stores and repaints only.
 */
#include "ui/kit/controls/Stepper.h"

#include "ui/kit/theme/ControlLook.h"

#include <QKeyEvent>
#include <QPainter>

namespace kestrun {

Stepper::Stepper(int value, int minimum, int maximum, std::function<void(int)> onChange)
    : value_(value), minimum_(minimum), maximum_(maximum), onChange_(std::move(onChange)) {
    setFixedSize(20, 26);
    setFocusPolicy(Qt::TabFocus);
    // Has Qt repaint the widget when the pointer enters or leaves.
    setAttribute(Qt::WA_Hover);
}

// Doesn't limit the value. One beyond the range returns to the nearest bound at the next step:
// with a maximum of 10, 15 steps up or down to 10.
void Stepper::setValue(int value) {
    value_ = value;
    update();
}

void Stepper::step(int by) {
    // `std::clamp` requires that `minimum_` isn't above `maximum_`.
    const int next = std::clamp(value_ + by, minimum_, maximum_);
    // At a bound nothing changes and nothing is reported: at 10 of 10, a step up gives 11, limited
    // to 10 again.
    if (next == value_) return;
    // Stored before the callback, so a `setValue` made inside it isn't overwritten.
    setValue(next);
    onChange_(next);
}

void Stepper::mousePressEvent(QMouseEvent* event) {
    // The upper half steps up, the lower down: at a height of 26 the border is at 13.
    if (event->button() == Qt::LeftButton) step(event->position().y() < height() / 2.0 ? 1 : -1);
}

void Stepper::keyPressEvent(QKeyEvent* event) {
    // Other keys go to the base class, which leaves them for the parent.
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) return QWidget::keyPressEvent(event);
    step(event->key() == Qt::Key_Up ? 1 : -1);
}

void Stepper::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    ControlLook::paintBezel(painter, rect(), ControlLook::stateOf(*this));
    const QPointF center = QRectF(rect()).center();
    // At 26 high the arrows sit 5.2 above and below the middle, at 7.8 and 18.2.
    const QPointF offset(0, height() / 5.0);
    const auto ink = [](bool canStep) { return canStep ? Color::primary : Color::tertiary; };
    ControlLook::paintChevron(painter, center - offset, Qt::UpArrow, ink(value_ < maximum_));
    ControlLook::paintChevron(painter, center + offset, Qt::DownArrow, ink(value_ > minimum_));
}

} // namespace kestrun
