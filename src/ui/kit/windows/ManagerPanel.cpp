#include "ui/kit/windows/ManagerPanel.h"

#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/ManagerChrome.h"

namespace kestrun {

ManagerPanel::ManagerPanel(const UIContext& ui, std::string role, PanelLevel level, ManagerChrome* rootView)
    : Panel(ui, {std::move(role), level, 16}) {
    setWindowTitle(rootView->windowTitle());
    setLayout(Stack::column(0, {rootView}));
    centerOnMouseScreen({static_cast<double>(rootView->width()), static_cast<double>(rootView->height())});
}

} // namespace kestrun
