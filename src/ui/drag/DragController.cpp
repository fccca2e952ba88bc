#include "ui/drag/DragController.h"

#include "core/geometry/ScreenGeometry.h"
#include "core/text/Concat.h"
#include "engine/stores/Settings.h"
#include "platform/Log.h"

namespace kestrun {
namespace {

constexpr Log dragLog("Drag");

/// Each probe asks another process, so a press that is only selecting text or drawing is soon left alone.
constexpr int maxProbes = 40;
constexpr double linkedUpdateInterval = 1.0 / 30;
/// Lets the resized window take its last size.
constexpr double linkedFinishDelay = 0.06;
/// Some window managers push a maximised window's borders off the screen.
constexpr double maximizedTolerance = 12;

bool differs(double a, double b) {
    return std::abs(a - b) > 1;
}

} // namespace

DragController::DragController(const UIContext& ui, InputMonitor& input, Arranger& arranger,
                               Settings& settings)
    : input_(input), scheduler_(ui.scheduler), arranger_(arranger), settings_(settings), overlay_(ui),
      toast_(ui), linkedFinishes_(ui.scheduler) {}

void DragController::start() {
    if (monitor_) return;
    using enum InputEvent::Type;
    monitor_ = input_.monitor({leftMouseDown, leftMouseUp, leftMouseDragged, flagsChanged},
                              [this](const InputEvent& event) { handle(event); });
}

void DragController::handle(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::leftMouseDown: return mouseDown();
    case InputEvent::Type::leftMouseUp: return mouseUp();
    case InputEvent::Type::leftMouseDragged:
        return linked_ ? updateLinked() : followMovement(event.modifiers);
    case InputEvent::Type::flagsChanged:
        if (!linked_ && settings_.dragEnabled()) followMovement(event.modifiers);
        return;
    default: return;
    }
}

void DragController::mouseDown() {
    pendingPlacement_.reset();
    reset();
    if (!arranger_.windows().isTrusted()) return;
    const auto window = arranger_.windows().windowAt(arranger_.screens().mouseLocation());
    const auto frame = window ? window->frame() : std::nullopt;
    if (!frame) return;
    candidate_ = window;
    startFrame_ = *frame;
}

void DragController::mouseUp() {
    if (linked_) finishLinked();
    if (const auto screen = overlay_.screen(); screen && targets_) {
        if (const auto target = targets_->dropFrame()) drop(*target, *screen);
        if (const auto paletteFrame = targets_->paletteFrame()) {
            overlay_.hide();
            onPaletteReleased(*candidate_, *screen, *paletteFrame);
        }
    }
    reset();
}

void DragController::reset() {
    candidate_.reset();
    probes_ = 0;
    targets_.reset();
    linked_.reset();
    lastLinkedUpdate_.reset();
}

void DragController::followMovement(Modifiers modifiers) {
    if (!targets_) probeMovement();
    if (targets_) targets_->updatePlacement(modifiers);
}

void DragController::probeMovement() {
    if (!candidate_ || probes_ >= maxProbes) return;
    const auto frame = candidate_->frame();
    if (!frame) return;
    ++probes_;

    // Dragging a left or a top edge changes the origin too, so a resize wins over a move.
    const bool moved = differs(frame->x, startFrame_.x) || differs(frame->y, startFrame_.y);
    const bool resized =
        differs(frame->width, startFrame_.width) || differs(frame->height, startFrame_.height);
    if (resized && !leftMaximizedState(*frame)) {
        // A double-click on a title bar may maximise while the button is still down. Neighbours that made
        // way for that would be crushed.
        if (!fillsScreen(*frame)) linked_ = arranger_.linkedGroup(*candidate_, startFrame_);
        if (linked_)
            updateLinked();
        else
            candidate_.reset();
    } else if (moved) {
        targets_.emplace(overlay_, arranger_.screens(), settings_, frame->size());
    }
}

bool DragController::fillsScreen(const Rect& frame) const {
    const auto screen = arranger_.screens().screenFor(frame);
    return screen && ScreenGeometry::isClose(frame, screen->visibleFrame, maximizedTolerance);
}

/// A window manager gives a maximised window its old size back as it is dragged away. That is a move, and
/// unlike any resize by hand it shifts both sides at once.
bool DragController::leftMaximizedState(const Rect& frame) const {
    return fillsScreen(startFrame_) && differs(frame.minX(), startFrame_.minX()) &&
           differs(frame.maxX(), startFrame_.maxX());
}

void DragController::updateLinked() {
    const double now = scheduler_.now();
    if (lastLinkedUpdate_ && now - *lastLinkedUpdate_ < linkedUpdateInterval) return;
    const auto frame = linked_->resized.frame();
    if (!frame) return;
    lastLinkedUpdate_ = now;
    arranger_.updateLinked(*linked_, *frame);
}

void DragController::finishLinked() {
    linkedFinishes_.after(linkedFinishDelay, [this, group = *linked_] { arranger_.finishLinked(group); });
    dragLog.info(concat("linked resize finished with ", linked_->members.size(), " windows"));
}

void DragController::drop(const Rect& target, const Screen& screen) {
    pendingPlacement_ = arranger_.placeAfterDrag(*candidate_, startFrame_, target,
                                                 [this, screen](const std::optional<std::string>& message) {
                                                     if (message)
                                                         toast_.show(*message, screen, Toast::medium);
                                                 });
}

} // namespace kestrun
