#pragma once

#include "core/geometry/GridSlot.h"
#include "core/geometry/PlacementCheck.h"
#include "core/layout/CycleTracker.h"
#include "core/layout/TileLayout.h"
#include "core/layout/UndoStack.h"
#include "engine/windows/ScreenService.h"
#include "engine/windows/WindowService.h"
#include "platform/Delays.h"

#include <functional>
#include <map>
#include <memory>
#include <variant>

namespace kestrun {

class MinimumSizeCache;
class Settings;

/// Every placement of another application's window goes through the one arranger, which checks what came of
/// it, learns minimum sizes and keeps the undo history.
class Arranger {
public:
    /// A window that did not take its frame.
    struct Misfit {
        std::string appName;
        PlacementCheck::Misfit reason = PlacementCheck::Misfit::notMoved;
        bool operator==(const Misfit&) const = default;

        /// Tells the user about the misfits among `total` windows; none when there are no misfits.
        static std::optional<std::string> message(const std::vector<Misfit>& misfits, int total);
    };

    struct Arranged {
        int count = 0;
        /// How many windows a tile plan let cover others.
        int overlapped = 0;
        std::vector<Misfit> misfits;
        bool operator==(const Arranged&) const = default;
    };
    struct Undone {
        int count = 0;
        bool operator==(const Undone&) const = default;
    };
    struct NoWindow {
        bool operator==(const NoWindow&) const = default;
    };
    struct NoOtherScreen {
        bool operator==(const NoOtherScreen&) const = default;
    };
    struct NothingToUndo {
        bool operator==(const NothingToUndo&) const = default;
    };
    /// Answered by every operation, before it touches anything, while windows can't be moved.
    struct NotTrusted {
        bool operator==(const NotTrusted&) const = default;
    };
    /// The desktop did not answer in time. The windows may yet move, so the undo step stands.
    struct Unverified {
        bool operator==(const Unverified&) const = default;
        static std::string message();
    };
    using Outcome =
        std::variant<Arranged, Undone, NoWindow, NoOtherScreen, NothingToUndo, NotTrusted, Unverified>;

    /// A window as it is when tiling starts; the frame is all zeros when it can't be read.
    struct TileItem {
        AXWindow window;
        Rect frame;
        bool minimized = false;
        /// The smallest frame that the window says it accepts; zero when it doesn't say.
        Size minimumSize;
    };

    /// The windows in placing order; the plan is indexed like them.
    struct PreparedTile {
        std::vector<AXWindow> windows;
        TilePlan plan;
    };

    /// The windows that follow one that the user is resizing.
    struct LinkedGroup {
        AXWindow resized;
        Rect before;
        /// Each with its frame when the resize started, the resized window first.
        std::vector<WindowFrame> members;
    };

    /// Gets a message for the user, or none when all went well or another placement took over.
    using DropCompletion = std::function<void(std::optional<std::string> message)>;

    /// In reading order, windows whose centres are no further apart in height than this share a row.
    static constexpr double rowTolerance = 80;

    Arranger(WindowService windows, ScreenService screens, Settings& settings, MinimumSizeCache& minimumSizes,
             Scheduler& scheduler);

    const WindowService& windows() const { return windows_; }
    const ScreenService& screens() const { return screens_; }
    /// What placements leave between windows and around them, in points.
    double gap() const;

    static std::string overlapNote(int count, int overlapped);
    static std::string overlapMessage(int count, int overlapped);

    /// The window that a single-window command acts on. With a target, a minimised one may be brought back.
    std::optional<AXWindow> focusedWindow(const std::optional<Target>& target) const;

    // Placing. Each of these is one undo step.

    /// Gives each window its frame, bringing minimised ones back.
    Outcome applyFrames(const std::vector<WindowFrame>& frames);

    /// Without `fixedStep`, repeating a preset on the same window steps through its cycle.
    Outcome applyPreset(PresetCommand command, const AXWindow& window,
                        std::optional<std::int64_t> fixedStep = std::nullopt);

    Outcome place(const AXWindow& window, const GridSlot& slot, const Screen& screen);

    /// Moves `selected`, or else the target's focused window.
    Outcome moveToNextScreen(const std::optional<Target>& target,
                             const std::optional<AXWindow>& selected = std::nullopt);

    /// Tiles the target's windows in `area`, or else on the display under the mouse.
    Outcome tile(const std::optional<Target>& target, const std::optional<Rect>& area = std::nullopt);

    /// Tiles these windows in `area`, or else on `screen`; in reading order unless `keepOrder`.
    Outcome tileWindows(const std::vector<AXWindow>& windows, const Screen& screen,
                        const std::optional<Rect>& area, bool onlyOnScreen, bool keepOrder);

    /// What tiling would do. It reads no window and changes nothing, so a preview may call it freely.
    PreparedTile prepareTile(const std::vector<TileItem>& items, const Rect& area, bool keepOrder) const;

    bool canUndo() const { return !undoStack_.isEmpty(); }
    Outcome undo();

    // Windows that the user moves by hand

    /// Places a window that was just dropped, once the drag has let go of it; undo returns it to `before`.
    /// Dropping the result stops the placement where it is, and `completion` is then never called.
    Subscription placeAfterDrag(const AXWindow& window, const Rect& before, const Rect& target,
                                DropCompletion completion);

    /// The windows that we placed on the same display and that nobody has moved since; none when `window`
    /// is not one of them, is the only one, or linked resizing is off.
    std::optional<LinkedGroup> linkedGroup(const AXWindow& window, const Rect& frame);

    /// Makes the other members follow the resized window's new frame.
    void updateLinked(const LinkedGroup& group, const Rect& resizedFrame);

    /// Adjusts the members a last time and records the whole resize as one undo step.
    void finishLinked(const LinkedGroup& group);

private:
    struct Drop;

    /// How far a window may be from its frame and still count as having taken it.
    static constexpr double placedTolerance = 2;

    /// `outcome`, unless the desktop has yet to carry out what it was asked: until then a window that was
    /// written has no frame, and would pass for one that has closed.
    Outcome confirmed(Outcome outcome) const;
    Outcome placeOne(const AXWindow& window, const Rect& frame);
    /// Writes the frames, writes once more those that were not taken, and judges the result. Every window
    /// that ended past its display's visible frame is then moved back onto it.
    std::vector<Misfit> apply(const std::vector<WindowFrame>& frames, bool recordUndo);
    void recordUndoStep(const std::vector<WindowFrame>& frames);
    /// Learns from where a window that isn't minimised ended up, and says what is wrong with it.
    std::optional<Misfit> judge(const WindowFrame& target, const Rect& actual);
    /// Where a window that was sent to `target` and ended at `actual` is back within the visible frame of
    /// that display, moved by as much as it sticks out and keeping its size; none when it doesn't stick out.
    /// Where its target reaches beyond the visible frame, it may reach as far. Only the frame read back
    /// counts: a window that stayed within the tolerance of its target may yet stick out.
    std::optional<WindowFrame> keptOnScreen(const WindowFrame& target, const Rect& actual) const;
    /// The last step of every placement: moves the windows that `keptOnScreen` found, and remembers where
    /// they end.
    void moveBack(const std::vector<WindowFrame>& frames);
    /// Reads the window's frame and remembers it as one that we gave it.
    std::optional<Rect> recordFrame(const AXWindow& window);

    Outcome tileGroup(const AppGroup& group, const Screen& screen, const std::optional<Rect>& area);
    /// Reads the windows, and unlearns every minimum size that one of them disproves.
    std::vector<TileItem> tileItems(const std::vector<AXWindow>& windows);
    /// A learnt size may be out of date, so windows that were to overlap are first offered their plain cell.
    void probeMinimumSizes(const PreparedTile& tile, const Rect& area);

    void startDrop(const std::shared_ptr<Drop>& drop);
    void writeDrop(const std::shared_ptr<Drop>& drop, std::size_t attempt);
    void checkDrop(const std::shared_ptr<Drop>& drop, std::size_t attempt);
    bool isAbandoned(const Drop& drop) const;

    WindowService windows_;
    ScreenService screens_;
    Settings& settings_;
    MinimumSizeCache& minimumSizes_;
    Scheduler& scheduler_;
    UndoStack<std::vector<WindowFrame>> undoStack_{20};
    CycleTracker<AXWindow> cycle_{2.0};
    /// The frame that each window had after we last placed it.
    std::map<AXWindow, Rect> managed_;
    /// Counts placements, so that a drop that is still waiting notices that it was overtaken.
    std::int64_t placementRevision_ = 0;
    Delays delays_;
};

} // namespace kestrun
