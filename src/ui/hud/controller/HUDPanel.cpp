#include "ui/hud/controller/HUDPanel.h"

#include "ui/hud/views/HUDView.h"
#include "ui/hud/views/TopBar.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/PanelDragHandle.h"

#include <QScrollArea>

namespace kestrun {

namespace {

constexpr int padding = 14;
constexpr int spacing = 9;

/// As large as the view, which it scrolls only while the panel is smaller, as on a scaled laptop screen.
class Scroller final : public QScrollArea {
public:
    explicit Scroller(QWidget* view) { Stack::scrollIn(*this, view); }

    QSize sizeHint() const override {
        const QSize hint = widget()->sizeHint();
        return {hint.width(),
                widget()->hasHeightForWidth() ? widget()->heightForWidth(hint.width()) : hint.height()};
    }
};

} // namespace

HUDPanel::HUDPanel(const UIContext& ui, HUDModel& model)
    : Panel(ui, {.role = "layout-panel", .cornerRadius = 16}) {
    // Only the sections scroll: the top bar, by which the panel is moved and closed, stays in view.
    auto* sections = new HUDView(model, ui.appInfo);
    // The top bar's drag strip reaches into the padding around it.
    constexpr int overhang = PanelDragHandle::overhang;
    sections->setContentsMargins(overhang, 0, overhang, overhang);
    auto* body = new Scroller(sections);
    setLayout(Stack::column(spacing - overhang, {new TopBar(model), {body, 1}}));
    setContentsMargins(QMargins() + (padding - overhang));
    naturalSize_ = fittingSize();
}

} // namespace kestrun
