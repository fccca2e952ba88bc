/*
 * Arranges a sidebar and a detail pane in a splitter with a thin line between them. The
 * constructor makes both holders and sets their limits; setSidebar() and setDetail() then fill
 * them.
 */
#include "ui/editors/shared/ListDetailFrame.h"

#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/Color.h"

#include <QPainter>

namespace kestrun {

namespace {

class Hairline final : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

private:
    void paintEvent(QPaintEvent*) override {
        // With a gap of 4 the handle is 9 wide, and 9 / 2 = 4 puts the line in its middle column.
        QPainter(this).fillRect(width() / 2, 0, 1, height(), Color::separator.resolved());
    }
};

} // namespace

ListDetailFrame::ListDetailFrame(const Metrics& metrics)
    : sidebar_(new QWidget), detail_(Stack::widget(Stack::column(0))) {
    sidebar_->setMinimumWidth(metrics.sidebarMinimum);
    sidebar_->setMaximumWidth(metrics.sidebarMaximum);
    detail_->setMinimumWidth(metrics.detailMinimum);
    setChildrenCollapsible(false);
    setHandleWidth(2 * metrics.gap + 1);
    addWidget(sidebar_);
    addWidget(detail_);
    // Index 1 is the detail pane, so it takes the width that the window gains.
    setStretchFactor(1, 1);
    setSizes({metrics.sidebarIdeal, metrics.detailMinimum});
    // Handle 1 lies between the two widgets. With equal limits there is nothing to drag.
    if (metrics.sidebarMinimum == metrics.sidebarMaximum) handle(1)->setEnabled(false);
}

void ListDetailFrame::setSidebar(QLayout* content) {
    sidebar_->setLayout(content);
}

void ListDetailFrame::setDetail(QWidget* content) {
    Stack::clear(detail_->layout());
    detail_->layout()->addWidget(content);
    // Shown at once, because ListEditor gives the pane the keyboard right after this.
    content->show();
}

QSplitterHandle* ListDetailFrame::createHandle() {
    return new Hairline(orientation(), this);
}

} // namespace kestrun
