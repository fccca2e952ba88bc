#pragma once

#include "ui/kit/layout/ListScroller.h"
#include "ui/kit/look/Surface.h"

#include <functional>
#include <optional>
#include <vector>

class QMenu;

namespace kestrun {

class Card;

/// A scrolling list of rows, which the user may be able to choose, to drag into another order, or to ask for
/// a context menu. It only reports; its owner changes the data and sets the rows anew.
class RowList : public ListScroller {
public:
    struct Options {
        /// Shown while there are no rows.
        std::string placeholder;
        QMargins rowPadding{8, 5, 8, 5};
        Surface rowSurface{.radius = 6};
        std::function<void(std::size_t row)> onChoose;
        /// The row should go before the one that is now at `destination`, which may be the count.
        std::function<void(std::size_t row, std::size_t destination)> onMove;
        std::function<void(std::size_t row, QMenu&)> fillContextMenu;
    };

    explicit RowList(Options options);

    /// Takes over one layout for each row, and ends a drag. The list stays scrolled as it is.
    void setRows(const std::vector<QLayout*>& contents, std::optional<std::size_t> chosen = {});
    void scrollToChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Row;

    QWidget* makePlaceholder() const;
    std::size_t gapAt(int y) const;
    void showDropMarker(int y);
    void drop(std::size_t row, int y);

    Options options_;
    std::vector<Row*> rows_;
    std::optional<std::size_t> chosen_;
    Card* dropMarker_;
};

} // namespace kestrun
