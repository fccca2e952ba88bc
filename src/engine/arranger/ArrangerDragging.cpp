/*
 * Places a window after the user drops it, and lets neighbouring windows follow one that is being
 * resized. A drop runs through `startDrop`, `writeDrop` and `checkDrop` on timers, with at most
 * two writes of the target, and each timed step first asks whether the drop was cancelled or
 * overtaken. A linked resize takes its group from `linkedGroup`, adjusts it through `updateLinked`
 * and is closed by `finishLinked`, which records the undo step and the final frames. Both rely on
 * `managed_`, the frames that windows had after they were last placed.
 */
#include "engine/arranger/Arranger.h"

#include "core/geometry/LinkedResize.h"
#include "core/geometry/ScreenGeometry.h"
#include "core/text/Concat.h"
#include "engine/arranger/MinimumSizeCache.h"
#include "engine/stores/Settings.h"

#include <algorithm>
#include <array>

namespace kestrun {

namespace {

/// The drag itself still moves the window for a moment after the button is released.
constexpr double dropDelay = 0.06;
/// How long after each write its result is checked.
constexpr std::array dropCheckDelays{0.12, 0.18};

/// A window this close to where we put it has not been moved since.
constexpr double linkTolerance = 4;
constexpr double edgeTolerance = 6;
constexpr Size smallestLinkedSize{120, 80};

// Fractions are cut off, not rounded: a width of 799.6 reads as 799.
std::string sizeText(const Rect& frame) {
    return concat(static_cast<std::int64_t>(frame.width), "×", static_cast<std::int64_t>(frame.height));
}

std::string refusalMessage(const Rect& target, const Rect& actual, double tolerance) {
    // The actual size is set at the target's origin, so only sizes are compared. For a target of
    // 800×600, a window of 801×600 elsewhere gets the message about position, and one of 900×600
    // the message about size.
    if (ScreenGeometry::isClose(Rect::from(target.origin(), actual.size()), target, tolerance))
        return L("指定位置に移動できませんでした", "Could not move to the selected position");
    return L(concat("指定サイズに変更できませんでした（指定 ", sizeText(target), " → 実際 ", sizeText(actual),
                    " pt）"),
             concat("Could not resize (requested ", sizeText(target), ", actual ", sizeText(actual), " pt)"));
}

} // namespace

// Shared by the timers and the subscription, so cancelling is seen by whichever step runs next.
struct Arranger::Drop {
    AXWindow window;
    Rect before;
    Rect target;
    // The placement revision when the drop was made; once the arranger's count differs, another
    // placement has taken over.
    std::int64_t revision;
    /// Empty once the drop has been answered or cancelled.
    DropCompletion completion;

    void finish(std::optional<std::string> message) {
        // The completion is emptied before it is called, so it is answered once at most, even if
        // the call leads back here.
        if (const auto answer = std::exchange(completion, nullptr)) answer(std::move(message));
    }
};

Subscription Arranger::placeAfterDrag(const AXWindow& window, const Rect& before, const Rect& target,
                                      DropCompletion completion) {
    // Raising the revision also abandons an earlier drop that is still waiting. The drop's own
    // writes leave the revision alone, or it would abandon itself.
    const auto drop =
        std::make_shared<Drop>(Drop{window, before, target, ++placementRevision_, std::move(completion)});
    delays_.after(dropDelay, [this, drop] { startDrop(drop); });
    return Subscription([drop] { drop->completion = nullptr; });
}

void Arranger::startDrop(const std::shared_ptr<Drop>& drop) {
    // An overtaken drop answers without a message; a cancelled one has no completion left to call.
    if (isAbandoned(*drop)) return drop->finish(std::nullopt);
    if (!windows_.isTrusted() || !drop->window.frame() || drop->window.isMinimized())
        return drop->finish(L("ウインドウを配置できませんでした", "Could not place the window"));

    cycle_.reset();
    // The frame comes from the caller, because the drag has already moved the window away from
    // where undo should return it.
    undoStack_.push({{drop->window, drop->before}});
    writeDrop(drop, 0);
}

// `attempt` indexes the check delays, so it must be below their number.
void Arranger::writeDrop(const std::shared_ptr<Drop>& drop, std::size_t attempt) {
    drop->window.setFrame(drop->target);
    delays_.after(dropCheckDelays[attempt], [this, drop, attempt] { checkDrop(drop, attempt); });
}

void Arranger::checkDrop(const std::shared_ptr<Drop>& drop, std::size_t attempt) {
    // A window minimised in the meantime ends the drop without a message.
    if (isAbandoned(*drop) || drop->window.isMinimized()) return drop->finish(std::nullopt);
    const auto actual = recordFrame(drop->window);
    if (!actual) return drop->finish(Unverified::message());

    const bool isPlaced = ScreenGeometry::isClose(*actual, drop->target, placedTolerance);
    // Attempt 0 may lead to a second write; attempt 1 is the last, and its result stands.
    if (!isPlaced && attempt + 1 < dropCheckDelays.size()) return writeDrop(drop, attempt + 1);
    // Also done for a window that counts as placed, which may still stick out by up to the
    // tolerance.
    if (auto inside = keptOnScreen({drop->window, drop->target}, *actual)) moveBack({std::move(*inside)});
    if (!isPlaced) return drop->finish(refusalMessage(drop->target, *actual, placedTolerance));
    // The window has taken this size, so its application's minimum can't be larger.
    minimumSizes_.lower(windows_.bundleID(drop->window.pid()), actual->size());
    drop->finish(std::nullopt);
}

bool Arranger::isAbandoned(const Drop& drop) const {
    return !drop.completion || drop.revision != placementRevision_;
}

std::optional<Arranger::LinkedGroup> Arranger::linkedGroup(const AXWindow& window, const Rect& frame) {
    if (!settings_.linkedResize()) return std::nullopt;
    const auto placed = managed_.find(window);
    // Recorded at x 100, a window now at 103 still counts as placed, and one at 105 does not.
    if (placed == managed_.end() || !ScreenGeometry::isClose(placed->second, frame, linkTolerance))
        return std::nullopt;
    const auto screen = screens_.screenFor(frame);
    if (!screen) return std::nullopt;

    LinkedGroup group{window, frame, {{window, frame}}};
    // Walks a copy, because erasing from the map itself would invalidate the iterator in use.
    // Windows that have moved or have no frame are forgotten whichever display they are on, until
    // they are placed again.
    for (const auto& [other, recorded] : std::map(managed_)) {
        if (other == window) continue;
        const auto current = other.frame();
        if (!current || !ScreenGeometry::isClose(*current, recorded, linkTolerance))
            managed_.erase(other);
        else if (screens_.isOn(*current, *screen))
            group.members.push_back({other, *current});
    }
    if (group.members.size() < 2) return std::nullopt;
    return group;
}

void Arranger::updateLinked(const LinkedGroup& group, const Rect& resizedFrame) {
    std::vector<Rect> frames;
    // Starts from the frames at the beginning of the resize, so repeated calls don't add up their
    // adjustments.
    for (const auto& member : group.members) frames.push_back(member.frame);
    frames =
        LinkedResize::adjust(frames, 0, resizedFrame, settings_.gap(), edgeTolerance, smallestLinkedSize);

    std::vector<WindowFrame> moves;
    // Index 0 is the window in the user's hands, which must not be written.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const AXWindow& window = group.members[i].window;
        const auto current = window.frame();
        // Skips members already within a point of their new frame, to spare writes.
        if (!current || !ScreenGeometry::isClose(*current, frames[i], 1))
            moves.push_back({window, frames[i]});
    }
    AXWindow::setFrames(moves);
}

void Arranger::finishLinked(const LinkedGroup& group) {
    const auto frame = group.resized.frame();
    if (!frame) return;
    updateLinked(group, *frame);
    // The members still hold their starting frames, the resized window's included, so a single
    // undo reverts them all.
    undoStack_.push(group.members);
    // `updateLinked` records nothing; without this the next resize would find the members moved
    // and drop them from the group.
    for (const auto& member : group.members) recordFrame(member.window);
}

} // namespace kestrun
