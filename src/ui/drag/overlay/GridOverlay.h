#pragma once

#include "platform/Screens.h"
#include "ui/drag/overlay/GridOverlayView.h"

namespace kestrun {

/// Shows where a window will land, over the usable area of one screen. Clicks go through it.
class GridOverlay {
public:
    explicit GridOverlay(const UIContext& ui) : ui_(ui) {}

    /// `content` is in the desktop's coordinates. Showing what is shown already costs nothing.
    void show(const Screen& screen, const OverlayContent& content);
    void hide();

    /// None while hidden.
    const std::optional<Screen>& screen() const { return screen_; }
    bool isShownOn(const Screen& screen) const { return screen_ && screen_->name == screen.name; }

private:
    UIContext ui_;
    PanelPtr<GridOverlayView> view_;
    std::optional<Screen> screen_;
};

} // namespace kestrun
