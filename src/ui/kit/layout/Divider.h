#pragma once

#include <QWidget>

namespace kestrun {

/// A hairline across a column (horizontal) or a row (vertical).
class Divider : public QWidget {
public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestrun
