#include "ui/hud/controller/HUDPanel.h"

#include "ui/hud/views/HUDView.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

HUDPanel::HUDPanel(const UIContext& ui, HUDModel& model)
    : Panel(ui, {.role = "layout-panel", .cornerRadius = 16}) {
    setLayout(Stack::column(0, {new HUDView(model, ui.appInfo)}));
    naturalSize_ = fittingSize();
}

} // namespace kestrun
