#pragma once

#include "core/base/Subscription.h"
#include "engine/windows/AXWindow.h"
#include "ui/kit/labels/ShapedLine.h"

#include <QAbstractScrollArea>

#include <map>
#include <optional>
#include <string>

namespace kestrun {

class HUDModel;
class Label;

/// The display's windows, to select with a click, raise with a double-click and restack by dragging.
/// Only the rows in view are painted, so a long list costs no more than a short one.
class WindowList : public QAbstractScrollArea {
public:
    explicit WindowList(HUDModel& model);

    /// Where a row rests, in the viewport.
    QRect rowRect(int index) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent*) override { shapedTitles_.clear(); }
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Press {
        /// Not its index, as the list may be reloaded under the pointer.
        AXWindow window;
        /// In the scrolled content.
        QPoint start;
        bool isSecondClick = false;
        /// How far down the row has been dragged; none while the press may still be a click.
        std::optional<int> rowDrag;
    };

    void refresh();
    void scrollToRow(int index);
    QPoint contentPoint(const QMouseEvent& event) const;
    std::optional<int> draggingRow() const;
    std::optional<int> dropTarget() const;
    const ShapedLine& shapedTitle(const std::string& title);
    void paintRow(QPainter& painter, int index, const QRect& rect);
    void paintDrag(QPainter& painter, int index);

    HUDModel& model_;
    Label* emptyText_;
    std::optional<Press> press_;
    int revealedIndex_ = 0;
    /// The listed titles that have been painted, as they fit the present width.
    std::map<std::string, ShapedLine> shapedTitles_;
    Subscription changes_;
};

} // namespace kestrun
