#include "platform/linux/input/DragPacer.h"

namespace kestrun {
namespace {

constexpr double frameDuration = 1.0 / 60;

} // namespace

DragPacer::DragPacer(Scheduler& scheduler, std::function<Point()> locatePointer,
                     std::function<void()> onDragged)
    : scheduler_(scheduler), locatePointer_(std::move(locatePointer)), onDragged_(std::move(onDragged)),
      reported_(locatePointer_()) {}

void DragPacer::pointerMoved() {
    hasMotion_ = true;
    if (!frame_) startFrame();
}

void DragPacer::startFrame() {
    if (!hasMotion_ && !owesTrailingReport_) return frame_.reset();
    hasMotion_ = false;
    frame_ = scheduler_.after(frameDuration, [this] { startFrame(); });

    // A resting hand makes the mouse report fractions of a pixel, which move nothing.
    const Point pointer = locatePointer_();
    const bool hasAdvanced = pointer != std::exchange(reported_, pointer);
    const bool wasOwed = std::exchange(owesTrailingReport_, hasAdvanced);
    if (!hasAdvanced && !wasOwed) return;
    const auto report = onDragged_;
    report();
}

} // namespace kestrun
