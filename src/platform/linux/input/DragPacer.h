#pragma once

#include "core/geometry/Rect.h"
#include "platform/Scheduler.h"

namespace kestrun {

/// Thins the motion reports of one press, up to a thousand a second, down to one for each frame in which the
/// pointer got somewhere. One more follows the last, because a dragged window trails the pointer.
class DragPacer {
public:
    /// `onDragged` may destroy the pacer.
    DragPacer(Scheduler& scheduler, std::function<Point()> locatePointer, std::function<void()> onDragged);

    void pointerMoved();

    /// Whether the pointer has left the place where it was last reported.
    bool isBehind() const { return locatePointer_() != reported_; }

private:
    void startFrame();

    Scheduler& scheduler_;
    std::function<Point()> locatePointer_;
    std::function<void()> onDragged_;
    Point reported_;
    bool hasMotion_ = false;
    bool owesTrailingReport_ = false;
    Subscription frame_;
};

} // namespace kestrun
