#include "ui/hud/controller/HUDPanel.h"

#include "ui/hud/views/HUDView.h"
#include "ui/kit/layout/Stack.h"

#include <QScrollArea>

namespace kestrun {

namespace {

/// As large as the view, which it scrolls only while the panel is smaller, as on a scaled laptop screen.
class Scroller final : public QScrollArea {
public:
    explicit Scroller(QWidget* view) {
        Stack::scrollIn(*this, view);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    QSize sizeHint() const override {
        const QSize hint = widget()->sizeHint();
        return {hint.width(),
                widget()->hasHeightForWidth() ? widget()->heightForWidth(hint.width()) : hint.height()};
    }
};

} // namespace

HUDPanel::HUDPanel(const UIContext& ui, HUDModel& model)
    : Panel(ui, {.role = "layout-panel", .cornerRadius = 16}) {
    setLayout(Stack::column(0, {new Scroller(new HUDView(model, ui.appInfo))}));
    naturalSize_ = fittingSize();
}

} // namespace kestrun
