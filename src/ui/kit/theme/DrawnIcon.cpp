/*
 * Turns a drawing function into a `QIcon` by way of an icon engine that calls the function for
 * each request. `paint` hands it a centred square of the target, and `pixmap` runs the same path
 * on a transparent picture.
 */
#include "ui/kit/theme/DrawnIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace kestrun {

namespace {

using Draw = std::function<void(QPainter&, const QRectF&, QIcon::Mode)>;

class DrawingEngine final : public QIconEngine {
public:
    explicit DrawingEngine(Draw draw) : draw_(std::move(draw)) {}

    // The copy gets its own copy of the function, so two icons never share an engine.
    QIconEngine* clone() const override { return new DrawingEngine(draw_); }

    /// Trays and window managers ask for ready-made pictures.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // A 30 by 20 target gives a side of 20 and a corner moved 5 to the right.
        const int side = std::min(rect.width(), rect.height());
        const QPoint corner = rect.topLeft() + QPoint((rect.width() - side) / 2, (rect.height() - side) / 2);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        draw_(*painter, QRectF(corner, QSizeF(side, side)), mode);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A painter can't open a pixmap without pixels, so an empty size ends here.
        if (size.isEmpty()) return {};
        QPixmap picture(size);
        // A new pixmap's pixels are undefined until filled.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

private:
    Draw draw_;
};

} // namespace

QIcon drawnIcon(Draw draw) {
    // The icon takes ownership of the engine.
    return QIcon(new DrawingEngine(std::move(draw)));
}

} // namespace kestrun
