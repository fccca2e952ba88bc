#pragma once

#include <QScrollArea>

namespace kestrun {

/// A list that scrolls within a page or window that scrolls as a whole on a small display. However little
/// room there is, it keeps the width of its rows and the height of a few of them, so that the page scrolls
/// rather than the list shrinking to a row that scrolls both ways.
class ListScroller : public QScrollArea {
public:
    explicit ListScroller(QWidget* content = nullptr);

    QSize minimumSizeHint() const override;

    /// About four rows of a list of controls.
    static constexpr int keptHeight = 128;
};

} // namespace kestrun
