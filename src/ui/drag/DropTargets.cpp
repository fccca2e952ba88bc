/*
 * Turns the pointer's position and the held modifiers into a drop slot and redraws the overlay to
 * match. updatePlacement picks the display; zones and free grid leave their result in directSlot_,
 * from which dropFrame computes the rectangle. The palette keeps its state in session_ instead,
 * which once set sends later updates to updatePalette. As directSlot_ is cleared before that,
 * dropFrame and paletteFrame never both have a value.
 */
#include "ui/drag/DropTargets.h"

#include "core/text/Concat.h"
#include "engine/stores/Settings.h"

namespace kestrun {
namespace {

constexpr double paletteCursorMargin = 24;
constexpr double paletteScreenMargin = 12;

// Goes row by row: 3 columns and 2 rows give 6 slots, each starting and ending in the same cell.
std::vector<GridSlot> singleCells(GridSize grid) {
    std::vector<GridSlot> cells;
    for (std::int64_t row = 0; row < grid.rows; ++row)
        for (std::int64_t col = 0; col < grid.cols; ++col) cells.push_back({grid, {col, row}, {col, row}});
    return cells;
}

} // namespace

DropTargets::DropTargets(GridOverlay& overlay, ScreenService screens, const Settings& settings,
                         Size windowSize)
    : overlay_(overlay), screens_(screens), settings_(settings), windowSize_(windowSize) {}

DropTargets::~DropTargets() {
    overlay_.hide();
}

void DropTargets::updatePlacement(Modifiers modifiers) {
    if (!settings_.dragEnabled()) return;
    // True only in the update where control goes down. The old state is swapped out each time, so
    // moving with control held doesn't toggle the anchor again.
    const bool controlPressed = !std::exchange(controlDown_, modifiers.control) && modifiers.control;
    // Cleared before the early returns below, so a release without the held key drops nothing.
    directSlot_.reset();
    const bool isHeld = settings_.dragModifier() == DragModifier::option ? modifiers.option : modifiers.shift;
    if (!isHeld && !session_) {
        overlay_.hide();
        gridAnchor_.reset();
        return;
    }

    const auto screen = screens_.screenWithMouse();
    if (!screen) return;
    if (session_ || settings_.zoneLayout() == ZoneLayout::palette || (modifiers.shift && modifiers.option))
        updatePalette(*screen, controlPressed);
    else if (ZoneLayouts::isFreeGrid(settings_.zoneLayout()))
        showFreeGrid(*screen);
    else
        showZones(*screen);
}

std::optional<Rect> DropTargets::dropFrame() const {
    if (!directSlot_ || !overlay_.screen()) return std::nullopt;
    return directSlot_->rect(overlay_.screen()->visibleFrame, settings_.gap());
}

std::optional<Rect> DropTargets::paletteFrame() const {
    if (!session_) return std::nullopt;
    return session_->paletteFrame;
}

void DropTargets::showZones(const Screen& screen) {
    directSlot_ = ZoneLayouts::slot(settings_.zoneLayout(), screens_.mouseLocation(), screen.visibleFrame);
    if (directSlot_) showSlots(screen, ZoneLayouts::slots(settings_.zoneLayout()), std::nullopt);
}

void DropTargets::showFreeGrid(const Screen& screen) {
    const GridSize grid = settings_.dragGrid();
    const GridCell current = GridSlot::cell(screens_.mouseLocation(), screen.visibleFrame, grid);
    // Cells are counted within one screen, so a range begins anew when the overlay isn't shown on
    // this one.
    if (!gridAnchor_ || !overlay_.isShownOn(screen)) gridAnchor_ = current;
    directSlot_ = GridSlot::spanning(grid, *gridAnchor_, current);
    showSlots(screen, singleCells(grid), concat(directSlot_->span().cols, " × ", directSlot_->span().rows));
}

// directSlot_ must be set; both callers see to that.
void DropTargets::showSlots(const Screen& screen, const std::vector<GridSlot>& slots,
                            std::optional<std::string> caption) {
    OverlayContent content{.previewRect = directSlot_->rect(screen.visibleFrame, settings_.gap()),
                           .caption = std::move(caption)};
    for (const GridSlot& slot : slots)
        content.zones.push_back(slot.rect(screen.visibleFrame, settings_.gap()));
    overlay_.show(screen, content);
}

void DropTargets::openPalette(const Screen& screen) {
    const Point origin =
        DragPaletteLayout::paletteOrigin(screens_.mouseLocation(), DragPaletteLayout::size,
                                         screen.visibleFrame, paletteCursorMargin, paletteScreenMargin);
    session_.emplace(DragPaletteLayout(settings_.dragGrid()), Rect::from(origin, DragPaletteLayout::size));
}

void DropTargets::updatePalette(const Screen& screen, bool togglesAnchor) {
    // On another screen the palette opens afresh, and the old session with its anchor is replaced.
    if (!session_ || !overlay_.isShownOn(screen)) openPalette(screen);
    session_->update(screens_.mouseLocation());
    // Toggled after the update, so the session has already been given the pointer's newest
    // position.
    if (togglesAnchor) session_->toggleAnchor();

    OverlayContent content{.session = session_};
    if (const auto selection = session_->selection())
        content.previewRect = selection->placement().rect(screen.visibleFrame, settings_.gap(), windowSize_);
    overlay_.show(screen, content);
}

} // namespace kestrun
