#pragma once

#include "ui/kit/look/Surface.h"

#include <QAbstractButton>

#include <functional>

namespace kestrun {

/// A row, tile or card that takes a click anywhere on it. Give it a layout of labels, or subclass and paint.
/// It never takes the keyboard, and is dimmed while disabled, as the kit's labels in it are.
class Clickable : public QAbstractButton {
public:
    explicit Clickable(std::function<void()> action);

    /// Painted behind the content, at rest and under the pointer.
    void setSurfaces(const Surface& rest, const Surface& hovered);

    bool isHovered() const { return isHovered_; }

    /// The pointer entered (true) or left.
    std::function<void(bool)> onHover;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool losesPointer(const QEvent& event) const;

    Surface rest_;
    Surface hovered_;
    bool isHovered_ = false;
};

} // namespace kestrun
