/*
 * Turns commands into frames for other applications' windows and checks what became of them. An
 * operation makes sure that windows may be moved, finds its window and display, and hands the
 * frames to `apply`, which writes them, reads them back and judges them. The answer then goes
 * through `confirmed`, so a desktop that lags behind isn't mistaken for success or for a closed
 * window. The undo stack, the preset cycle, the recorded frames in `managed_` and the placement
 * revision are shared with dropping, linked resizing and tiling, so a new operation has to keep
 * them in step.
 */
#include "engine/arranger/Arranger.h"

#include "core/geometry/ScreenGeometry.h"
#include "engine/arranger/MinimumSizeCache.h"
#include "engine/stores/Settings.h"
#include "platform/Accessibility.h"

namespace kestrun {

namespace {

/// Where a window sent to `target` may reach: the visible frame, and beyond an edge of it as far as a target
/// that was given beyond it, which rounding to whole points alone could not have done.
Rect reach(const Rect& visibleFrame, const Rect& target) {
    // With a right edge at 1000, a target ending at 1000.5 leaves the limit at 1000, while one
    // ending at 1040 moves it to 1040.
    constexpr double rounding = 1;
    const auto low = [](double visible, double wanted) {
        return wanted < visible - rounding ? wanted : visible;
    };
    const auto high = [](double visible, double wanted) {
        return wanted > visible + rounding ? wanted : visible;
    };
    const Point corner{low(visibleFrame.minX(), target.minX()), low(visibleFrame.minY(), target.minY())};
    return Rect::from(corner, {high(visibleFrame.maxX(), target.maxX()) - corner.x,
                               high(visibleFrame.maxY(), target.maxY()) - corner.y});
}

} // namespace

Arranger::Arranger(WindowService windows, ScreenService screens, Settings& settings,
                   MinimumSizeCache& minimumSizes, Scheduler& scheduler)
    : windows_(windows), screens_(screens), settings_(settings), minimumSizes_(minimumSizes),
      scheduler_(scheduler), delays_(scheduler) {}

// A target is narrowed to a process first and then to that process's window; either step may find
// nothing.
std::optional<AXWindow> Arranger::focusedWindow(const std::optional<Target>& target) const {
    if (!target) return windows_.frontWindow();
    const auto pid = windows_.focusPID(*target);
    return pid ? windows_.windowToArrange(*pid) : std::nullopt;
}

// The count in the answer is the number of windows asked for; those that didn't comply are listed
// as misfits.
Arranger::Outcome Arranger::applyFrames(const std::vector<WindowFrame>& frames) {
    if (!windows_.isTrusted()) return NotTrusted{};
    if (frames.empty()) return NoWindow{};

    std::vector<AXWindow> windows;
    for (const auto& each : frames) windows.push_back(each.window);
    // This comes before `apply`, which doesn't judge a window that is still minimised.
    AXWindow::unminimize(std::move(windows));
    cycle_.reset();
    return confirmed(Arranged{.count = static_cast<int>(frames.size()), .misfits = apply(frames, true)});
}

// The cycle moves on only once the window's display is known, so a command that fails here doesn't
// use up a step. A fixed step forgets the cycle instead.
Arranger::Outcome Arranger::applyPreset(PresetCommand command, const AXWindow& window,
                                        std::optional<std::int64_t> fixedStep) {
    if (!windows_.isTrusted()) return NotTrusted{};
    const auto current = window.frame();
    const auto screen = current ? screens_.screenFor(*current) : std::nullopt;
    // A missing frame may only mean that earlier writes are pending, hence `confirmed`. Past this
    // line `current` has a value, because a display was looked up from it.
    if (!screen) return confirmed(NoWindow{});

    if (fixedStep) cycle_.reset();
    const auto step = fixedStep ? *fixedStep : cycle_.nextStep(window, command, scheduler_.now());
    return placeOne(window, Presets::frame(command, step, screen->visibleFrame, settings_.gap(), *current));
}

double Arranger::gap() const {
    return settings_.gap();
}

// The window is brought back before its frame is tested, and the cycle is forgotten only once
// there is a frame to work with.
Arranger::Outcome Arranger::place(const AXWindow& window, const GridSlot& slot, const Screen& screen) {
    if (!windows_.isTrusted()) return NotTrusted{};
    window.restoreFromMinimized(scheduler_);
    if (!window.frame()) return confirmed(NoWindow{});

    cycle_.reset();
    return placeOne(window, slot.rect(screen.visibleFrame, settings_.gap()));
}

// The frame is mapped from one visible frame to the other, so the display it starts on must be
// known as well as the next one.
Arranger::Outcome Arranger::moveToNextScreen(const std::optional<Target>& target,
                                             const std::optional<AXWindow>& selected) {
    if (!windows_.isTrusted()) return NotTrusted{};
    const auto window = selected ? selected : focusedWindow(target);
    const auto frame = window ? window->frame() : std::nullopt;
    const auto screen = frame ? screens_.screenFor(*frame) : std::nullopt;
    if (!screen) return confirmed(NoWindow{});
    const auto next = screens_.nextScreen(*screen);
    if (!next) return NoOtherScreen{};

    cycle_.reset();
    return placeOne(*window, ScreenGeometry::map(*frame, screen->visibleFrame, next->visibleFrame));
}

Arranger::Outcome Arranger::undo() {
    if (!windows_.isTrusted()) return NotTrusted{};
    // Popped only after the check above, so a step isn't lost while windows can't be moved.
    const auto step = undoStack_.pop();
    if (!step) return NothingToUndo{};

    // A drop that is still waiting sees the new revision and gives up, rather than writing its
    // target over the restored frames.
    ++placementRevision_;
    AXWindow::setFrames(*step);
    // Windows in `managed_` get their restored frame recorded, or `linkedGroup` would take the
    // undo for a move by the user. Others are not added, since a restored frame is no placement of
    // ours.
    for (const auto& snapshot : *step)
        if (managed_.contains(snapshot.window)) recordFrame(snapshot.window);
    cycle_.reset();
    return confirmed(Undone{static_cast<int>(step->size())});
}

// The outcome is an argument, so any `apply` inside it has finished writing before the desktop is
// asked to confirm.
Arranger::Outcome Arranger::confirmed(Outcome outcome) const {
    if (!windows_.accessibility().confirmWrites()) return Unverified{};
    return outcome;
}

Arranger::Outcome Arranger::placeOne(const AXWindow& window, const Rect& frame) {
    return confirmed(Arranged{.count = 1, .misfits = apply({{window, frame}}, true)});
}

// Each step is done for all windows before the next begins, so the desktop is waited for twice at most.
std::vector<Arranger::Misfit> Arranger::apply(const std::vector<WindowFrame>& frames, bool recordUndo) {
    // Overtakes any drop that is still waiting.
    ++placementRevision_;
    // Has to precede the write, because it reads the frames that undo will return to.
    if (recordUndo) recordUndoStep(frames);
    AXWindow::setFrames(frames);

    // With a tolerance of 2, a window 3 points off is written a second time and one that is 1
    // point off is left alone. Windows without a frame are not retried.
    std::vector<WindowFrame> astray;
    for (const auto& target : frames) {
        const auto actual = target.window.frame();
        if (actual && !ScreenGeometry::isClose(*actual, target.frame, placedTolerance))
            astray.push_back(target);
    }
    AXWindow::setFrames(astray);

    std::vector<Misfit> misfits;
    std::vector<WindowFrame> outside;
    for (const auto& target : frames) {
        // Recorded even for a window that is then skipped as minimised.
        const auto actual = recordFrame(target.window);
        if (!actual || target.window.isMinimized()) continue;
        // Judged by where the window went by itself, before `moveBack` shifts it, so a misfit is
        // still reported for a window that is moved back.
        if (auto misfit = judge(target, *actual)) misfits.push_back(std::move(*misfit));
        if (auto inside = keptOnScreen(target, *actual)) outside.push_back(std::move(*inside));
    }
    moveBack(outside);
    return misfits;
}

// Windows whose frame can't be read are left out, and a step without windows is not pushed, so
// undo doesn't spend a turn on nothing.
void Arranger::recordUndoStep(const std::vector<WindowFrame>& frames) {
    std::vector<WindowFrame> step;
    for (const auto& each : frames)
        if (const auto before = each.window.frame()) step.push_back({each.window, *before});
    if (!step.empty()) undoStack_.push(std::move(step));
}

// A window asked to be 400 wide that arrives at the right origin but 500 wide teaches the cache
// both sizes. Had it stayed 300 points away, nothing would be learnt, yet the misfit would still
// be worked out.
std::optional<Arranger::Misfit> Arranger::judge(const WindowFrame& target, const Rect& actual) {
    const auto& [window, wanted] = target;
    // A window that did not even move may have ignored us, so its size proves nothing.
    if (std::abs(actual.minX() - wanted.minX()) <= placedTolerance &&
        std::abs(actual.minY() - wanted.minY()) <= placedTolerance)
        minimumSizes_.learn(windows_.bundleID(window.pid()), wanted.size(), actual.size());

    const auto reason = PlacementCheck::misfit(wanted, actual);
    if (!reason) return std::nullopt;
    return Misfit{windows_.appName(window.pid()).value_or(L("アプリ", "An app")), *reason};
}

std::optional<WindowFrame> Arranger::keptOnScreen(const WindowFrame& target, const Rect& actual) const {
    // Less than a pixel at any scale: what a frame read in pixels may be off by once it is in points.
    constexpr double conversionSlack = 1e-3;
    // A window where we put it stays, even where the frame's rounding to whole points takes it a little past
    // the display: its neighbours meet it there.
    if (ScreenGeometry::isClose(actual, target.frame, conversionSlack)) return std::nullopt;
    // The display is that of the target, not of where the window ended up.
    const auto screen = screens_.screenFor(target.frame);
    if (!screen) return std::nullopt;
    // On a visible frame from 0 to 1440, a window sent to x 1000 with width 440 that stays 600
    // wide ends at 1600, so it is moved 160 to the left, to x 840.
    const Rect inside = ScreenGeometry::keptInside(actual, reach(screen->visibleFrame, target.frame));
    if (ScreenGeometry::isClose(inside, actual, conversionSlack)) return std::nullopt;
    return WindowFrame{target.window, inside};
}

void Arranger::moveBack(const std::vector<WindowFrame>& frames) {
    AXWindow::setFrames(frames);
    // The frames recorded in `apply` or `checkDrop` date from before this move and would make the
    // windows look moved by hand.
    for (const auto& each : frames) recordFrame(each.window);
}

// When the frame can't be read, an earlier record of the window stays as it was.
std::optional<Rect> Arranger::recordFrame(const AXWindow& window) {
    const auto frame = window.frame();
    if (frame) managed_[window] = *frame;
    return frame;
}

} // namespace kestrun
