#pragma once

#include "engine/arranger/Arranger.h"
#include "platform/InputMonitor.h"
#include "ui/drag/DropTargets.h"
#include "ui/kit/windows/Toast.h"

namespace kestrun {

/// Turns an ordinary window drag into drag-to-grid, and an ordinary resize into linked resizing.
///
/// It only overhears the mouse and knows nothing of title bars: a press counts as a move or a resize because
/// the frame of the window under it changes.
class DragController {
public:
    DragController(const UIContext& ui, InputMonitor& input, Arranger& arranger, Settings& settings);

    /// A drag ended with the drag palette open, at `paletteFrame`. The window has not been placed.
    std::function<void(const AXWindow& window, const Screen& screen, const Rect& paletteFrame)>
        onPaletteReleased = [](const AXWindow&, const Screen&, const Rect&) {};

    /// Starts listening, unless it does already.
    void start();

private:
    void handle(const InputEvent& event);
    void mouseDown();
    void mouseUp();
    void reset();

    void followMovement(Modifiers modifiers);
    void probeMovement();
    bool fillsScreen(const Rect& frame) const;
    bool leftMaximizedState(const Rect& frame) const;
    void updateLinked();
    void finishLinked();
    void drop(const Rect& target, const Screen& screen);

    InputMonitor& input_;
    Scheduler& scheduler_;
    Arranger& arranger_;
    Settings& settings_;
    GridOverlay overlay_;
    Toast toast_;

    /// The window that was under the pointer when the button went down, and its frame then.
    std::optional<AXWindow> candidate_;
    Rect startFrame_;
    int probes_ = 0;
    // The probe ends by setting one of these two: the window is moving, or is being resized among others.
    std::optional<DropTargets> targets_;
    std::optional<Arranger::LinkedGroup> linked_;
    std::optional<double> lastLinkedUpdate_;

    Subscription pendingPlacement_;
    Delays linkedFinishes_;
    Subscription monitor_;
};

} // namespace kestrun
