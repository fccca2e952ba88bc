#pragma once

#include "ui/kit/windows/Panel.h"

namespace kestrun {

class ManagerChrome;

/// The window of the editors, the settings, the manual and the like: a rounded card around a `ManagerChrome`.
class ManagerPanel : public Panel {
public:
    /// Takes over `rootView` and centres itself on the screen under the mouse, at the root view's preferred
    /// size or as much of it as that screen has room for. Not yet shown.
    ManagerPanel(const UIContext& ui, std::string role, PanelLevel level, ManagerChrome* rootView);

    /// Replaces the content by another of the same preferred size; the window stays as it is.
    void setRootView(ManagerChrome* rootView);
};

} // namespace kestrun
