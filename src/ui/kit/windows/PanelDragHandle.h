#pragma once

#include <QWidget>

#include <functional>

namespace kestrun {

/// The strip by which a `Panel` is moved. Give it the header row as its layout: presses on labels and on
/// empty space reach the strip, while buttons keep their clicks and the arrow pointer.
class PanelDragHandle : public QWidget {
public:
    /// The strip extends this far beyond its row on every side; take it off the surrounding margins.
    static constexpr int overhang = 8;

    explicit PanelDragHandle(QLayout* row, std::function<void()> onDoubleClick = {});

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<void()> onDoubleClick_;
};

} // namespace kestrun
