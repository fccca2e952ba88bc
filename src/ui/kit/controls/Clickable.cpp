#include "ui/kit/controls/Clickable.h"

#include "ui/kit/theme/ControlLook.h"

#include <QEvent>
#include <QPainter>

namespace kestrun {

Clickable::Clickable(std::function<void()> action) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (action) connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void Clickable::setSurfaces(const Surface& rest, const Surface& hovered) {
    rest_ = rest;
    hovered_ = hovered;
    update();
}

bool Clickable::event(QEvent* event) {
    // A hidden widget is not told when the pointer leaves.
    const bool leaves = isHovered_ && (event->type() == QEvent::Leave || event->type() == QEvent::Hide);
    if (event->type() == QEvent::Enter || leaves) {
        isHovered_ = event->type() == QEvent::Enter;
        update();
        if (onHover) onHover(isHovered_);
    }
    // Last, because one of the events deletes the widget.
    return QAbstractButton::event(event);
}

void Clickable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    const Surface& surface = isHovered_ && isEnabled() ? hovered_ : rest_;
    surface.paint(painter, rect());
    if (isDown()) Surface{surface.radius, Color::primary.opacity(0.06)}.paint(painter, rect());
}

} // namespace kestrun
