/*
 * Builds a large tiling button around one command key. The key links the card to the model: a
 * click performs it, hovering reports it for tracking, and each model change asks whether it is
 * enabled. The icon is painted here from the card's kind, while the detail line stays empty until
 * the owner sets it.
 */
#include "ui/hud/views/tile/TileCard.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/hud/views/ShrinkingLabel.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/labels/KeyChip.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/Theme.h"

#include <QGridLayout>
#include <QPainter>

namespace kestrun {
namespace {

/// Drawn by hand, as the symbols have no weight that would hold its own beside the bars.
void paintArrow(QPainter& painter, const QRectF& box) {
    // The inset of 1 is half the pen's width, so the round cap at the tip ends at the left edge of
    // the box.
    const QPointF tip(box.left() + 1, box.center().y());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Color::accent.resolved(), 2, Qt::SolidLine, Qt::RoundCap));
    // The strokes all start at the tip: two short ones form the head and the long one is the
    // shaft, so the arrow points left, towards the other columns.
    for (const QPointF stroke : {QPointF(3.5, -3.5), QPointF(3.5, 3.5), QPointF(box.width() - 1, 0)})
        painter.drawLine(tip, tip + stroke);
}

/// A display with three columns; the coloured ones are those that the card tiles.
class TileCardIcon : public QWidget {
public:
    explicit TileCardIcon(TileCard::Kind kind) : kind_(kind) { setFixedSize(41, 31); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Disabling the card disables this child too, but Qt does not fade what a widget paints
        // itself.
        if (!isEnabled()) painter.setOpacity(Theme::disabledOpacity);
        Surface{.radius = 3, .border = Color::secondary.opacity(0.7), .borderWidth = 1.2}.paint(painter,
                                                                                                rect());
        // At 41 by 31 the pitch is (41 - 8) / 3 = 11, so the columns start at 4, 15 and 26, each
        // 9.5 wide and 23 high.
        const double pitch = (width() - 8) / 3.0;
        for (int column = 0; column < 3; ++column) {
            const QRectF box(4 + column * pitch, 4, pitch - 1.5, height() - 8);
            // A selection colours the first column and greys the other two, a screen colours all
            // three, and an app colours two and has the arrow in the third.
            const bool isLeftOut = kind_ == TileCard::Kind::selection && column > 0;
            if (kind_ == TileCard::Kind::app && column == 2)
                paintArrow(painter, box);
            else
                Surface{1.5, isLeftOut ? Color::secondary.opacity(0.3) : Color::accent}.paint(painter, box);
        }
    }

private:
    TileCard::Kind kind_;
};

} // namespace

// The key arrives as a view, so each callback that outlives the constructor stores its own string.
TileCard::TileCard(HUDModel& model, Kind kind, std::string_view key, std::string_view title,
                   std::string_view note)
    : Clickable([&model, key = std::string(key)] { model.perform(key); }),
      detail_(new Label("", TextStyle::caption, Color::secondary, Label::Overflow::elideMiddle)) {
    setAccessibleName(toQt(title));
    // The width of the texts is ignored, so cards with equal stretch share a row evenly however
    // long their titles are.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(70);
    setSurfaces({10, Color::primary.opacity(0.06), Color::primary.opacity(0.08)},
                {10, Color::accent.opacity(0.16), Color::accent, 1.5});

    auto* heading = new Label(title, Font::scaled(TextStyle::callout, QFont::DemiBold));
    heading->setContentsMargins(0, 0, 29, 0); // Clear of the key chip.
    auto* lines = Stack::column(2, {heading, detail_});
    if (!note.empty())
        lines->addWidget(new ShrinkingLabel(note, Font::scaled(TextStyle::caption), 0.85, Color::secondary));
    lines->addStretch();

    // Texts and key chip share one grid cell, so the chip lies over the corner and narrows only
    // the heading, not the lines below it.
    auto* layers = new QGridLayout(this);
    layers->setContentsMargins(QMargins() + 8);
    layers->addLayout(Stack::row(8, {{new TileCardIcon(kind), 0, Qt::AlignTop}, {lines, 1}}), 0, 0);
    layers->addWidget(new KeyChip(key), 0, 0, Qt::AlignTop | Qt::AlignRight);

    onHover = [&model, key = std::string(key)](bool hovering) { model.track(key, hovering); };
    changes_ =
        model.changed.follow([this, &model, key = std::string(key)] { setEnabled(model.enabled(key)); });
}

// The label elides a long text in the middle, so callers may pass a list of names of any length.
void TileCard::setDetail(std::string_view detail) {
    detail_->setText(detail);
}

} // namespace kestrun
