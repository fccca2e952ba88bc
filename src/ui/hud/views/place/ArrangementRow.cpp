/*
 * Shows the arrangements as small pictures to click. An icon is made once for each arrangement,
 * and on model changes the row lets them decide whether they are offered for the current
 * selection. Clicking an icon arranges the windows, and hovering over it reports to the model for
 * the preview.
 */
#include "ui/hud/views/place/ArrangementRow.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/controls/Clickable.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/Font.h"
#include "ui/kit/look/Miniature.h"

#include <QPainter>

namespace kestrun {
namespace {

/// A miniature of the selection in one arrangement.
class ArrangementIcon : public Clickable {
public:
    ArrangementIcon(HUDModel& model, TileArrangement arrangement)
        : Clickable([&model, arrangement] { model.arrange(arrangement); }), model_(model),
          arrangement_(arrangement) {
        setFixedSize(38, 26);
        setHelp(this, titleOf(arrangement));
        onHover = [&model, arrangement](bool hovering) { model.trackArrangement(arrangement, hovering); };
    }

    void refresh() {
        // The layout closes up around hidden icons, so those on offer stay side by side.
        setVisible(HUDModel::isOffered(arrangement_, model_.selectedCount()));
        // Needed even if the icon stays visible, as the picture depends on the number of selected
        // windows and on the current arrangement.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool isSelected = arrangement_ == model_.arrangement();
        Surface{5, isSelected ? Color::accent : Color::primary.opacity(0.07)}.paint(painter, rect());
        const Surface window{1.5, isSelected ? Color::white : Color::accent.opacity(0.75)};
        // Leaves 2 pixels of background on all sides of the 38 by 26 icon.
        Miniature(painter, {2, 2, 34, 22}).arrangement(arrangement_, model_.selectedCount(), 2, window);
        if (arrangement_ == TileArrangement::automatic) paintBadge(painter, isSelected);
    }

private:
    void paintBadge(QPainter& painter, bool isSelected) const {
        const QString text = toQt(titleOf(arrangement_));
        painter.setFont(Font::system(11, QFont::Bold));
        const QFontMetricsF metrics(painter.font());
        // The extra 6 gives 3 on either side of the text, which is where drawing starts below.
        QRectF badge(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height());
        badge.moveCenter(QRectF(rect()).center());
        Surface{Surface::capsule, isSelected ? Color::white : Color::accent}.paint(painter, badge);
        painter.setPen((isSelected ? Color::accent : Color::white).resolved());
        // Text is drawn from its baseline, hence the ascent added to the top.
        painter.drawText(badge.topLeft() + QPointF(3, metrics.ascent()), text);
    }

    HUDModel& model_;
    TileArrangement arrangement_;
};

} // namespace

ArrangementRow::ArrangementRow(HUDModel& model) {
    auto* row = Stack::row(5);
    setLayout(row);
    std::vector<ArrangementIcon*> icons;
    for (const auto arrangement : allCases<TileArrangement>())
        row->addWidget(icons.emplace_back(new ArrangementIcon(model, arrangement)));
    row->addStretch();
    // The list is copied into the callback; the icons themselves belong to this widget.
    changes_ = model.changed.follow([icons] {
        for (auto* icon : icons) icon->refresh();
    });
}

} // namespace kestrun
