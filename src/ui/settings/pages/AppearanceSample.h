#pragma once

#include <QWidget>

namespace kestrun {

class PanelBackgroundView;

/// A small panel on a colourful wallpaper and another window's text, to judge the chosen background by. It
/// shows what the panels show on this desktop: what lies behind blurred under the card only where the desktop
/// blurs behind them, and elsewhere as much of it as the panels let through.
class AppearanceSample : public QWidget {
public:
    AppearanceSample();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelBackgroundView* card_;
};

} // namespace kestrun
