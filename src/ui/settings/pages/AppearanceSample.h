#pragma once

#include <QWidget>

namespace kestrun {

class PanelBackgroundView;

/// A small panel on a colourful wallpaper, to judge the chosen background by. It shows what the panels show
/// on this desktop: the wallpaper blurred under the card only where the desktop blurs behind them.
class AppearanceSample : public QWidget {
public:
    AppearanceSample();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelBackgroundView* card_;
};

} // namespace kestrun
