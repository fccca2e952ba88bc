/*
 * Wraps a root view in a panel that takes its size from that view once, at construction; a later
 * swap leaves the frame alone.
 */
#include "ui/kit/windows/ManagerPanel.h"

#include "ui/kit/layout/Stack.h"
#include "ui/kit/windows/ManagerChrome.h"

namespace kestrun {

ManagerPanel::ManagerPanel(const UIContext& ui, std::string role, PanelLevel level, ManagerChrome* rootView)
    : Panel(ui, {std::move(role), level, 16}) {
    // Must come first, as `setRootView` clears and fills `layout()`.
    setLayout(Stack::column(0));
    setRootView(rootView);
    centerOnMouseScreen(rootView->preferredSize());
}

void ManagerPanel::setRootView(ManagerChrome* rootView) {
    setWindowTitle(rootView->windowTitle());
    Stack::clear(layout());
    layout()->addWidget(rootView);
}

} // namespace kestrun
