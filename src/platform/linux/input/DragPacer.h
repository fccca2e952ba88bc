#pragma once

#include "core/geometry/Rect.h"
#include "platform/Scheduler.h"

namespace kestrun {

/// Looks at the pointer once a frame for as long as it lives, and reports when it has got somewhere. One more
/// report follows the last, because a dragged window trails the pointer.
///
/// Motion events would serve worse: a mouse sends up to a thousand a second, also for fractions of a pixel,
/// and a pointer that is warped, as by remote control, sends none.
class DragPacer {
public:
    /// `onDragged` may destroy the pacer.
    DragPacer(Scheduler& scheduler, std::function<Point()> locatePointer, std::function<void()> onDragged);
    DragPacer(const DragPacer&) = delete;
    DragPacer& operator=(const DragPacer&) = delete;

    /// Whether the pointer has left the place where it was last reported.
    bool isBehind() const { return locatePointer_() != reported_; }

private:
    void awaitFrame();
    void look();

    Scheduler& scheduler_;
    std::function<Point()> locatePointer_;
    std::function<void()> onDragged_;
    Point reported_;
    bool owesTrailingReport_ = false;
    Subscription frame_;
};

} // namespace kestrun
