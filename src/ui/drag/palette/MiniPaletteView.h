#pragma once

#include "core/palette/DragPaletteSession.h"
#include "ui/drag/palette/SideList.h"
#include "ui/kit/windows/Panel.h"

namespace kestrun {

/// The mini palette's window. It draws the card and the side list, and forwards the mouse.
class MiniPaletteView : public Panel {
public:
    /// What changes as the pointer moves.
    struct Content {
        DragPaletteSession session;
        std::optional<SideItem> hoveredSide;
        std::optional<Size> placementSize;
        bool operator==(const Content&) const = default;
    };

    explicit MiniPaletteView(const UIContext& ui);

    const SideList& sideList() const { return sideList_; }
    void setSideList(SideList list);

    const std::optional<Content>& content() const { return content_; }
    void setContent(Content content);

    /// By how much the palette is drawn smaller than its own size, on a display that has no room for it.
    double scale() const { return scale_; }
    void setScale(double scale);

    // Each with the pointer's position on the desktop. Only the left button is reported.
    Signal<Point> pointerMoved;
    Signal<Point, const QMouseEvent&> pressed;
    Signal<Point> released;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Point pointer(const QMouseEvent& event) const;

    SideList sideList_;
    std::optional<Content> content_;
    double scale_ = 1;
};

} // namespace kestrun
