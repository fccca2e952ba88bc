#pragma once

#include "engine/arranger/Arranger.h"
#include "ui/drag/overlay/GridOverlay.h"
#include "ui/drag/palette/GridStep.h"
#include "ui/drag/palette/MiniPaletteView.h"

namespace kestrun {

class InputMonitor;
class WorkspaceStore;
struct Workspace;

/// The click-operated palette: presets, a grid, favourites and workspaces for one window, with a preview of
/// the choice under the pointer.
class MiniPaletteController {
public:
    MiniPaletteController(const UIContext& ui, InputMonitor& input, Arranger& arranger, Settings& settings,
                          const WorkspaceStore& workspaces);

    /// Hears of every placement, and of why the palette could not open.
    std::function<void(const Arranger::Outcome&)> report = [](const Arranger::Outcome&) {};
    std::function<void(const Workspace&)> onRestoreWorkspace = [](const Workspace&) {};

    /// Opens around the pointer for the front application's focused window, or closes.
    void toggle();

    /// Opens with its top-left corner as near to `origin` as the screen allows, in place of an open one.
    void open(const AXWindow& window, const Screen& screen, Point origin);

    void close();

private:
    /// Everything that lasts from an opening to the next `close`.
    struct Opening {
        AXWindow window;
        Screen screen;
        DragPaletteSession session;
        std::optional<SideItem> hoveredSide;
        /// Whether the button went down on the palette and has not come up.
        bool isPressed = false;
        /// Whether the palette is being dragged by its margin.
        bool isMoving = false;
        Subscription outsideClicks;
        Subscription pendingClose;
    };

    SideList loadSideItems() const;
    /// The palette's size on this screen, drawn smaller where the screen has no room for all of it.
    static Size shownSize(const SideList& list, const Screen& screen);
    /// From the desktop into the coordinates of the palette at its own size.
    Point unscaled(Point pointer) const;
    DragPaletteSession freshSession() const;
    void watchOutsideClicks();

    void pointerMoved(Point pointer);
    void pressed(Point pointer, const QMouseEvent& event);
    void released(Point pointer);
    void panelMoved();

    void beginMove(const QMouseEvent& press);
    void changeGrid(GridStep step);
    void use(SideItem item);
    void place(const Rect& frame);

    /// Brings the palette, its shadow and the preview up to date.
    void refresh();
    std::optional<Rect> selectionRect() const;
    std::optional<Rect> favoriteRect(std::size_t index) const;
    Point inPalette(Point pointer) const;

    InputMonitor& input_;
    Scheduler& scheduler_;
    Arranger& arranger_;
    Settings& settings_;
    const WorkspaceStore& workspaces_;
    GridOverlay overlay_;
    PanelPtr<MiniPaletteView> view_;
    std::vector<Subscription> viewEvents_;
    std::optional<Opening> opening_;
};

} // namespace kestrun
