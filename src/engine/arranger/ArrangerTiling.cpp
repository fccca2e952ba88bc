/*
 * Tiles the windows of a target, a group or a given list. `tile` resolves the target; a group gets
 * its own arrangement if there is one for its window count, and other cases reach `tileWindows`.
 * That reads the windows, plans with `prepareTile` and places through `apply`; if the plan
 * overlaps windows, it probes their minimum sizes and plans once more. The minimum size cache
 * links the passes: `tileItems` lowers it, `apply` teaches it, and `prepareTile` reads it.
 */
#include "engine/arranger/Arranger.h"

#include "core/text/Concat.h"
#include "engine/arranger/MinimumSizeCache.h"
#include "engine/stores/Settings.h"
#include "platform/Log.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace kestrun {

namespace {

constexpr Log logger{"Arranger"};

/// No window is planned smaller than this, whatever it would accept.
constexpr Size smallestTile{200, 150};

/// On each axis the larger of the two.
Size atLeast(Size size, Size least) {
    return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

// A minimised window, or one whose frame couldn't be read, says nothing about the sizes its
// application accepts.
bool showsItsSize(const Arranger::TileItem& item) {
    return !item.minimized && !item.frame.isEmpty();
}

/// The minimum size to plan each item with: what was learnt of its application, unless one of that
/// application's windows is smaller right now, and on each axis at least what the window itself says.
std::vector<Size> plannedMinimums(const std::vector<Arranger::TileItem>& items, const WindowService& windows,
                                  const MinimumSizeCache& learnt) {
    // A learnt 500 stays when a window shows 499, within the leeway of 2, but drops to 400 when
    // one shows 400.
    const auto lowered = [](double minimum, double shown) { return minimum > shown + 2 ? shown : minimum; };
    std::vector<std::optional<std::string>> bundleIDs;
    std::map<std::string, Size> byApp;
    for (const auto& item : items) {
        // Added even when there is no identifier, so that the list stays indexed like the items.
        const auto& bundleID = bundleIDs.emplace_back(windows.bundleID(item.window.pid()));
        if (!bundleID) continue;
        // Windows of one application share an entry, which starts from the learnt size and is
        // lowered by each that shows a smaller one. The cache itself isn't changed.
        Size& minimum = byApp.try_emplace(*bundleID, learnt.known(*bundleID)).first->second;
        if (showsItsSize(item))
            minimum = {lowered(minimum.width, item.frame.width), lowered(minimum.height, item.frame.height)};
    }

    // Needs a pass of its own, since a later window may have lowered the size that an earlier one
    // is planned with. Learnt 500×400 and a window's own 300×450 give 500×450; without an
    // identifier only the window's own minimum and `smallestTile` count.
    std::vector<Size> minimums;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Size known = bundleIDs[i] ? byApp[*bundleIDs[i]] : Size{};
        minimums.push_back(atLeast(atLeast(known, items[i].minimumSize), smallestTile));
    }
    return minimums;
}

// Gives indices into `items`, so that windows and minimums can be put in the same order.
std::vector<std::size_t> placingOrder(const std::vector<Arranger::TileItem>& items, bool keepOrder) {
    if (keepOrder) {
        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    std::vector<Rect> frames;
    for (const auto& item : items) frames.push_back(item.frame);
    return TileLayout::readingOrder(frames, Arranger::rowTolerance);
}

} // namespace

Arranger::Outcome Arranger::tile(const std::optional<Target>& target, const std::optional<Rect>& area) {
    if (!windows_.isTrusted()) return NotTrusted{};
    const auto resolved = windows_.resolve(target);
    const auto screen = area ? screens_.screenFor(*area) : screens_.screenWithMouse();
    if (!resolved || !screen) return NoWindow{};

    if (const auto* group = std::get_if<AppGroup>(&resolved->value)) return tileGroup(*group, *screen, area);
    const bool allApps = resolved->isAllApps();
    // Tiling all applications leaves minimised windows out whatever the setting, and below it also
    // keeps to windows on the chosen display.
    const auto windows = windows_.windows(*resolved, !allApps && settings_.includeMinimized());
    return tileWindows(windows, *screen, area, allApps, false);
}

Arranger::Outcome Arranger::tileGroup(const AppGroup& group, const Screen& screen,
                                      const std::optional<Rect>& area) {
    const auto members = Target::group(group);
    auto windows = windows_.windows(members, settings_.includeMinimized());
    // A member takes part even when all its windows are minimised.
    std::set<std::optional<std::string>> taking;
    for (const auto& window : windows) taking.insert(windows_.bundleID(window.pid()));
    // With minimised windows left out by the setting, a member with one visible and one minimised
    // window brings just the visible one, while a member with nothing but minimised windows brings
    // them all.
    for (const auto& window : windows_.windows(members, true))
        if (!taking.contains(windows_.bundleID(window.pid()))) windows.push_back(window);
    std::map<Pid, std::size_t> rank;
    for (const auto& window : windows) rank[window.pid()] = group.order(windows_.bundleID(window.pid()));
    // Stable, so windows of equal rank keep the order in which they were listed.
    std::ranges::stable_sort(windows, {}, [&rank](const AXWindow& window) { return rank[window.pid()]; });

    const auto count = static_cast<int>(windows.size());
    const auto frames = TileArrangements::frames(group.arrangementFor(count), count,
                                                 area.value_or(screen.visibleFrame), settings_.gap());
    // Without an arrangement for this count the windows are tiled with `keepOrder`, or reading
    // order would undo the sorting by member.
    return frames ? applyFrames(paired(windows, *frames)) : tileWindows(windows, screen, area, false, true);
}

Arranger::Outcome Arranger::tileWindows(const std::vector<AXWindow>& windows, const Screen& screen,
                                        const std::optional<Rect>& area, bool onlyOnScreen, bool keepOrder) {
    if (!windows_.isTrusted()) return NotTrusted{};
    auto kept = windows;
    // A window without a frame can't be placed and would leave a hole in the grid.
    std::erase_if(kept, [&](const AXWindow& window) {
        const auto frame = window.frame();
        return !frame || (onlyOnScreen && !screens_.isOn(*frame, screen));
    });
    if (kept.empty()) return confirmed(NoWindow{});

    // Done before the items are read, so that windows brought back can show their size.
    AXWindow::unminimize(kept);
    // Read once for both plans: the reading order comes from these frames, and reading them again
    // would order the windows by the first placement.
    const auto items = tileItems(kept);
    const Rect bounds = area.value_or(screen.visibleFrame);
    auto tile = prepareTile(items, bounds, keepOrder);
    auto misfits = apply(paired(tile.windows, tile.plan.frames), true);
    if (!tile.plan.overlappedIndices.empty()) {
        // The plan is made anew because `apply` and the probes may have changed the learnt sizes.
        // Only the first `apply` records undo, so one undo returns to the frames from before
        // tiling, and the misfits of the last pass replace the earlier ones.
        probeMinimumSizes(tile, bounds);
        tile = prepareTile(items, bounds, keepOrder);
        misfits = apply(paired(tile.windows, tile.plan.frames), false);
    }

    const auto overlapped = static_cast<int>(tile.plan.overlappedIndices.size());
    logger.info(concat("tiled ", kept.size(), " windows in ", tile.plan.columns, "x", tile.plan.rows,
                       ", overlapped ", overlapped, ", misfits ", misfits.size()));
    return confirmed(Arranged{static_cast<int>(kept.size()), overlapped, std::move(misfits)});
}

Arranger::PreparedTile Arranger::prepareTile(const std::vector<TileItem>& items, const Rect& area,
                                             bool keepOrder) const {
    const auto minimums = plannedMinimums(items, windows_, minimumSizes_);
    PreparedTile tile;
    std::vector<Size> orderedMinimums;
    // Windows and minimums are reordered together, so index i of the plan belongs to
    // `tile.windows[i]`.
    for (const std::size_t index : placingOrder(items, keepOrder)) {
        tile.windows.push_back(items[index].window);
        orderedMinimums.push_back(minimums[index]);
    }
    tile.plan = TileLayout::plan(static_cast<int>(items.size()), area, orderedMinimums, settings_.gap());
    return tile;
}

std::vector<Arranger::TileItem> Arranger::tileItems(const std::vector<AXWindow>& windows) {
    std::vector<TileItem> items;
    for (const auto& window : windows) {
        items.push_back({window, window.frame().value_or(Rect{}), window.isMinimized(),
                         window.minimumSize().value_or(Size{})});
        // A size on display disproves any larger learnt minimum, so this has to run before
        // planning.
        if (showsItsSize(items.back()))
            minimumSizes_.lower(windows_.bundleID(window.pid()), items.back().frame.size());
    }
    return items;
}

void Arranger::probeMinimumSizes(const PreparedTile& tile, const Rect& area) {
    // Planned without minimums but for the same number of windows, so an overlapped index finds
    // its own cell in this grid.
    const auto plainGrid = TileLayout::plan(static_cast<int>(tile.windows.size()), area, {}, settings_.gap());
    std::vector<WindowFrame> probes;
    for (const std::size_t index : tile.plan.overlappedIndices)
        probes.push_back({tile.windows[index], plainGrid.frames[index]});
    // The misfits are dropped, since these frames are only a trial; what counts is what `judge`
    // learns on the way. No undo step is recorded, or undo would stop at the first plan.
    apply(probes, false);
}

} // namespace kestrun
