#pragma once

#include "ui/kit/windows/Panel.h"

namespace kestrun {

class ManagerChrome;

/// The window of the editors, the settings, the manual and the like: a rounded card around a `ManagerChrome`.
class ManagerPanel : public Panel {
public:
    /// Takes over `rootView` and centres itself on the screen under the mouse, not yet shown.
    ManagerPanel(const UIContext& ui, std::string role, PanelLevel level, ManagerChrome* rootView);

    /// Replaces the content by another of the same size; the window stays where it is.
    void setRootView(ManagerChrome* rootView);
};

} // namespace kestrun
