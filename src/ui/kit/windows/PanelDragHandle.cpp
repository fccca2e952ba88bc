/*
 * Makes a row of widgets a grip: a press starts the drag in the enclosing `Panel`, whose event
 * filter then follows the mouse.
 */
#include "ui/kit/windows/PanelDragHandle.h"

#include "ui/kit/windows/Panel.h"

#include <QAbstractButton>
#include <QLayout>
#include <QMouseEvent>

namespace kestrun {

PanelDragHandle::PanelDragHandle(QLayout* row, std::function<void()> onDoubleClick)
    : onDoubleClick_(std::move(onDoubleClick)) {
    setLayout(row);
    setContentsMargins(overhang, overhang, overhang, overhang);
    setCursor(Qt::OpenHandCursor);
    // Needs the layout set above, which makes the buttons children; they would otherwise inherit
    // the open hand.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->setCursor(Qt::ArrowCursor);
}

void PanelDragHandle::mousePressEvent(QMouseEvent* event) {
    auto* panel = dynamic_cast<Panel*>(window());
    if (panel && event->button() == Qt::LeftButton) panel->beginDrag(*event);
}

void PanelDragHandle::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick_ && event->button() == Qt::LeftButton) onDoubleClick_();
}

} // namespace kestrun
