#pragma once

#include "engine/windows/ScreenService.h"
#include "platform/Modifiers.h"
#include "ui/drag/overlay/GridOverlay.h"

namespace kestrun {

class Settings;

/// What the screen offers to one moving window, as the held keys choose: nothing, the drop zones, the free
/// grid or the drag palette. The overlay follows it, and is hidden when it ends.
class DropTargets {
public:
    /// `windowSize` is what the centre preset keeps.
    DropTargets(GridOverlay& overlay, ScreenService screens, const Settings& settings, Size windowSize);
    DropTargets(const DropTargets&) = delete;
    DropTargets& operator=(const DropTargets&) = delete;
    ~DropTargets();

    /// The pointer moved, or a modifier key went down or up.
    void updatePlacement(Modifiers modifiers);

    /// Where a release would put the window. The palette is not a drop target.
    std::optional<Rect> dropFrame() const;

    /// Where the drag palette is, while it is open.
    std::optional<Rect> paletteFrame() const;

private:
    void showZones(const Screen& screen);
    void showFreeGrid(const Screen& screen);
    void showSlots(const Screen& screen, const std::vector<GridSlot>& slots,
                   std::optional<std::string> caption);
    void openPalette(const Screen& screen);
    void updatePalette(const Screen& screen, bool togglesAnchor);

    GridOverlay& overlay_;
    ScreenService screens_;
    const Settings& settings_;
    Size windowSize_;
    /// Once open, the palette stays until the release, whatever keys are held.
    std::optional<DragPaletteSession> session_;
    /// The zone under the pointer, or the range of the free grid.
    std::optional<GridSlot> directSlot_;
    /// Where the range of the free grid began.
    std::optional<GridCell> gridAnchor_;
    bool controlDown_ = false;
};

} // namespace kestrun
