#pragma once

#include <QIcon>
#include <QWidget>

namespace kestrun {

/// A full-colour icon, such as an application's, scaled to a square of side `size`.
class IconView : public QWidget {
public:
    IconView(QIcon icon, int size, double opacity = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
    double opacity_;
};

} // namespace kestrun
