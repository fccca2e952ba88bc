#pragma once

#include "ui/kit/look/Surface.h"

#include <QWidget>

namespace kestrun {

/// A layout on a rounded surface.
class Card : public QWidget {
public:
    Card(const Surface& surface, QLayout* content, QMargins padding = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface surface_;
};

} // namespace kestrun
