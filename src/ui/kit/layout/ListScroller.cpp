/*
 * Scrolls its content through Stack::scrollIn and derives its own minimum size from that content.
 */
#include "ui/kit/layout/ListScroller.h"

#include "ui/kit/layout/Stack.h"

#include <QScrollBar>

#include <algorithm>

namespace kestrun {

ListScroller::ListScroller(QWidget* content) {
    if (content) Stack::scrollIn(*this, content);
}

QSize ListScroller::minimumSizeHint() const {
    const QWidget* content = widget();
    if (!content) return QScrollArea::minimumSizeHint();
    const QMargins frame = contentsMargins();
    // The scroll bar's width is reserved even while it is hidden. Content 300 high keeps 128,
    // content 40 high only 40.
    return {content->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + frame.left() +
                frame.right(),
            std::min(content->sizeHint().height(), keptHeight) + frame.top() + frame.bottom()};
}

} // namespace kestrun
