#include "ui/kit/controls/Clickable.h"

#include "ui/kit/theme/ControlLook.h"

#include <QCursor>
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
    if (event->type() == QEvent::Enter || (isHovered_ && losesPointer(*event))) {
        isHovered_ = event->type() == QEvent::Enter;
        update();
        if (onHover) onHover(isHovered_);
    }
    // Last, because one of the events deletes the widget.
    return QAbstractButton::event(event);
}

bool Clickable::losesPointer(const QEvent& event) const {
    switch (event.type()) {
    case QEvent::Leave:
    // A hidden widget is not told when the pointer leaves, and neither is one that moves or shrinks away from
    // under a pointer at rest, as a row does when its list is reordered.
    case QEvent::Hide: return true;
    case QEvent::Move:
    case QEvent::Resize: return !rect().contains(mapFromGlobal(QCursor::pos()));
    default: return false;
    }
}

void Clickable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlLook::dimIfDisabled(painter, isEnabled());
    const Surface& surface = isHovered_ && isEnabled() ? hovered_ : rest_;
    surface.paint(painter, rect());
    if (isDown()) Surface{surface.radius, Color::primary.opacity(0.06)}.paint(painter, rect());
}

} // namespace kestrun
