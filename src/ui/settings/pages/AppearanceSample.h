#pragma once

#include <QWidget>

namespace kestrun {

/// A small panel on a colourful wallpaper, to judge the chosen background by.
class AppearanceSample : public QWidget {
public:
    AppearanceSample();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestrun
