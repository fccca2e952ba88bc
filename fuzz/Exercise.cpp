/*
 * Puts grids, slots, presets, arrangements and areas through the layout code and throws through
 * require() when a result breaks a rule. The screens, the window and the window count are fixed,
 * so a failure depends on the arguments alone. grid() picks its cells as a pointer would and hands
 * the slot between them to slot().
 */
#include "Exercise.h"

#include "Require.h"
#include "core/geometry/LinkedResize.h"
#include "core/geometry/ScreenGeometry.h"
#include "core/layout/Presets.h"
#include "core/layout/TileLayout.h"

#include <cmath>

namespace kestrun {
namespace {

constexpr Rect screen{0, 25, 1440, 875};
// Lies to the right of the first screen and begins above it, so that negative coordinates and
// another shape are exercised too.
constexpr Rect secondScreen{1440, -300, 1080, 1920};
constexpr Rect window{200, 100, 800, 600};
constexpr int windowCount = 5;

void requireOnScreen(const Rect& frame) {
    constexpr double roundingSlack = 1;
    const Rect bounds = screen.insetBy(-roundingSlack);
    require(frame.minX() >= bounds.minX() && frame.maxX() <= bounds.maxX() && frame.minY() >= bounds.minY() &&
                frame.maxY() <= bounds.maxY(),
            "a frame lies on the screen");
}

/// The gaps of a very fine grid are wider than the screen by themselves.
bool gapsFit(GridSize grid, double gap) {
    // With a gap of 8, 179 columns just fit, as 180 gaps take 1440, while 180 columns need 1448.
    // The cast comes before the addition so that the largest count can't overflow.
    return (static_cast<double>(grid.cols) + 1) * gap <= screen.width &&
           (static_cast<double>(grid.rows) + 1) * gap <= screen.height;
}

bool isInside(GridCell cell, GridSize grid) {
    const GridSize raised(grid.cols, grid.rows);
    return cell.col >= 0 && cell.col < raised.cols && cell.row >= 0 && cell.row < raised.rows;
}

} // namespace

void Exercise::slot(const GridSlot& slot, double gap) {
    const Rect frame = slot.rect(screen, gap);
    require(std::isfinite(frame.maxX()) && std::isfinite(frame.maxY()), "a frame is finite");
    // When the gaps alone overfill the screen, the frame need only be finite. The same slot is
    // then checked without a gap, where it must lie on the screen whatever the grid.
    if (gapsFit(slot.grid, gap)) requireOnScreen(frame);
    requireOnScreen(GridSlot::spanning(slot.grid, slot.from, slot.to).rect(screen, 0));
    require((slot.span().cols > 0) == (slot.from.col <= slot.to.col), "only a reversed slot spans nothing");

    const GridSlot measured = GridSlot::approximating(frame, screen, slot.grid, gap);
    require(isInside(measured.from, slot.grid) && isInside(measured.to, slot.grid),
            "a measured slot lies in its grid");
    // A frame taken to the other screen and back has to end on the first one again.
    requireOnScreen(
        ScreenGeometry::map(ScreenGeometry::map(frame, screen, secondScreen), secondScreen, screen));
}

void Exercise::grid(GridSize grid, double gap) {
    const GridCell first = GridSlot::cell(window.center(), screen, grid);
    // This point, (1980, 660), lies beyond the right edge of `screen`, so the cell has to be
    // brought back into the grid.
    const GridCell last = GridSlot::cell(secondScreen.center(), screen, grid);
    require(isInside(first, grid) && isInside(last, grid), "the pointer's cell lies in the grid");
    slot(GridSlot::spanning(grid, first, last), gap);
}

void Exercise::preset(PresetCommand preset, std::int64_t step, double gap) {
    requireOnScreen(Presets::frame(preset, step, screen, gap, window));
}

void Exercise::arrangement(TileArrangement arrangement, double gap) {
    // An arrangement that gives no frames for five windows falls back to the general plan, which
    // must meet the same rules.
    const auto frames = TileArrangements::frames(arrangement, windowCount, screen, gap)
                            .value_or(TileLayout::plan(windowCount, screen, {}, gap).frames);
    require(frames.size() == windowCount, "every window gets a frame");
    for (const Rect& frame : frames) requireOnScreen(frame);
}

void Exercise::area(const Rect& area) {
    constexpr double gap = 8;
    constexpr double tolerance = 4;
    require(ScreenGeometry::bestScreenIndex(area, {screen, secondScreen}).has_value(),
            "an area has a screen");

    // The area may be far from either screen or tiny, so the frames are counted, not held against
    // the screen.
    const auto frames = TileLayout::plan(windowCount, area, {window.size()}, gap).frames;
    require(frames.size() == windowCount, "every window gets a frame");
    require(TileLayout::readingOrder(frames, tolerance).size() == windowCount, "every window is ordered");
    require(LinkedResize::adjust(frames, 0, window, gap, tolerance, {100, 100}).front() == window,
            "a resized window keeps its new frame");
}

} // namespace kestrun
