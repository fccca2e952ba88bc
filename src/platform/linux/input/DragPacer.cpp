#include "platform/linux/input/DragPacer.h"

namespace kestrun {
namespace {

constexpr double frameDuration = 1.0 / 60;

} // namespace

DragPacer::DragPacer(Scheduler& scheduler, std::function<Point()> locatePointer,
                     std::function<void()> onDragged)
    : scheduler_(scheduler), locatePointer_(std::move(locatePointer)), onDragged_(std::move(onDragged)),
      reported_(locatePointer_()) {
    awaitFrame();
}

void DragPacer::awaitFrame() {
    frame_ = scheduler_.after(frameDuration, [this] { look(); });
}

void DragPacer::look() {
    awaitFrame();
    const Point pointer = locatePointer_();
    const bool hasAdvanced = pointer != std::exchange(reported_, pointer);
    const bool wasOwed = std::exchange(owesTrailingReport_, hasAdvanced);
    if (!hasAdvanced && !wasOwed) return;
    const auto report = onDragged_;
    report();
}

} // namespace kestrun
