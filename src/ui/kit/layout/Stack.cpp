/*
 * Builds nested box layouts from lists of items, wraps them in widgets or scroll areas, and
 * empties them again. Rows and columns share one template that passes each item to append, which
 * picks the matching Qt call. Clearing works in two passes: it first detaches everything from the
 * layout, then hides and deletes the widgets.
 */
#include "ui/kit/layout/Stack.h"

namespace kestrun::Stack {

namespace {

template <typename Layout>
Layout* make(int spacing, const std::vector<Item>& items) {
    auto* stack = new Layout;
    stack->setContentsMargins({});
    stack->setSpacing(spacing);
    for (const Item& item : items) append(stack, item);
    return stack;
}

// Collects the widgets of this layout and of those nested in it. Each item is deleted as it goes
// out of scope, which frees spacers and emptied inner layouts but not the widgets.
void takeWidgets(QLayout& layout, std::vector<QWidget*>& widgets) {
    while (const std::unique_ptr<QLayoutItem> item{layout.takeAt(0)}) {
        if (item->widget()) widgets.push_back(item->widget());
        if (item->layout()) takeWidgets(*item->layout(), widgets);
    }
}

} // namespace

Item spacer() {
    Item item;
    item.stretch = 1;
    return item;
}

Item space(int length) {
    Item item;
    item.length = length;
    return item;
}

QHBoxLayout* row(int spacing, const std::vector<Item>& items) {
    return make<QHBoxLayout>(spacing, items);
}

QVBoxLayout* column(int spacing, const std::vector<Item>& items) {
    return make<QVBoxLayout>(spacing, items);
}

void append(QBoxLayout* stack, const Item& item) {
    // The first match wins. An item without widget, layout, length or share adds nothing, which is
    // how a null pointer without a share is left out.
    if (item.widget) {
        stack->addWidget(item.widget, item.stretch, item.alignment);
    } else if (item.layout) {
        // addLayout takes no alignment, unlike addWidget, so it is set on the layout itself.
        if (item.alignment) item.layout->setAlignment(item.alignment);
        stack->addLayout(item.layout, item.stretch);
    } else if (item.length > 0) {
        stack->addSpacing(item.length);
    } else if (item.stretch > 0) {
        stack->addStretch(item.stretch);
    }
}

QWidget* widget(QLayout* layout, QMargins margins) {
    auto* container = new QWidget;
    container->setLayout(layout);
    container->setContentsMargins(margins);
    return container;
}

QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    scrollIn(*area, content);
    return area;
}

// The content must not be null; the area becomes its owner.
void scrollIn(QScrollArea& area, QWidget* content) {
    area.setFrameShape(QFrame::NoFrame);
    area.setFocusPolicy(Qt::NoFocus);
    // Content that is narrower than it can be scrolls sideways too, rather than being cut off.
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setWidgetResizable(true);
    area.setWidget(content);
    area.viewport()->setAutoFillBackground(false);
    // setWidget turns this on for the content, so it has to be turned off afterwards.
    content->setAutoFillBackground(false);
}

void clear(QLayout* layout) {
    // Hiding a text field ends its edit, which may rebuild this very layout; so it is emptied first.
    std::vector<QWidget*> widgets;
    takeWidgets(*layout, widgets);
    for (QWidget* old : widgets) {
        // Qt would pass the keyboard on to some unrelated control.
        if (const QWidget* focus = old->window()->focusWidget(); focus && old->isAncestorOf(focus))
            old->window()->setFocus();
        old->hide();
        // Deletion waits for the event loop because the caller may be running inside a handler of
        // this very widget.
        old->deleteLater();
    }
}

} // namespace kestrun::Stack
