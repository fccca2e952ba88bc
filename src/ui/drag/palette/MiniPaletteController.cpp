/*
 * Runs the mini palette from `open` to `close` and places the window that was chosen at its
 * opening. All state of one showing lives in `opening_`; when that is empty the palette is closed,
 * so the handlers of the view's events test it first, while helpers such as `refresh` and `place`
 * rely on it. Pointer positions arrive as shown on screen and go through `unscaled` before the
 * session sees them. A change of state ends in `refresh`, which updates the view and the overlay
 * together, and a choice ends in `close`.
 */
#include "ui/drag/palette/MiniPaletteController.h"

#include "core/geometry/ScreenGeometry.h"
#include "core/layout/Presets.h"
#include "engine/stores/Settings.h"
#include "engine/stores/WorkspaceStore.h"
#include "platform/InputMonitor.h"

namespace kestrun {
namespace {

constexpr double screenMargin = 12;
constexpr double ownPressDelay = 0.08;

/// Whether a press at `point` is meant for a tile or for the grid, rather than for the margin.
bool isOnTarget(Point point, const DragPaletteLayout& layout) {
    // The negative inset grows each target by 3, so a press in a gap of less than 6 between two
    // tiles still counts as aimed at them and doesn't start a move.
    const auto reaches = [point](const Rect& target) { return target.insetBy(-3).contains(point); };
    return reaches(DragPaletteLayout::gridArea) ||
           std::ranges::any_of(layout.presetItems, reaches, &DragPaletteLayout::PresetItem::frame);
}

} // namespace

MiniPaletteController::MiniPaletteController(const UIContext& ui, InputMonitor& input, Arranger& arranger,
                                             Settings& settings, const WorkspaceStore& workspaces)
    : input_(input), scheduler_(ui.scheduler), arranger_(arranger), settings_(settings),
      workspaces_(workspaces), overlay_(ui), view_(makePanel<MiniPaletteView>(ui)) {
    using Self = MiniPaletteController;
    viewEvents_.push_back(view_->pointerMoved.connect(std::bind_front(&Self::pointerMoved, this)));
    viewEvents_.push_back(view_->pressed.connect(std::bind_front(&Self::pressed, this)));
    viewEvents_.push_back(view_->released.connect(std::bind_front(&Self::released, this)));
    viewEvents_.push_back(view_->moved.connect([this] { panelMoved(); }));
    viewEvents_.push_back(view_->rehomed.connect([this] { panelMoved(); }));
    viewEvents_.push_back(view_->cancelled.connect([this] { close(); }));
    viewEvents_.push_back(view_->resignedKey.connect([this] { close(); }));
}

void MiniPaletteController::toggle() {
    if (opening_) return close();
    if (!arranger_.windows().isTrusted()) return report(Arranger::NotTrusted{});
    const auto window = arranger_.windows().frontWindow();
    const auto screen = arranger_.screens().screenWithMouse();
    if (!window || !window->isStandard() || !screen) return report(Arranger::NoWindow{});

    const Point pointer = arranger_.screens().mouseLocation();
    const Size size = shownSize(loadSideItems(), *screen);
    // Centres the palette on the pointer, which needs the size as shown, not the full one. `open`
    // then pulls it inside the screen.
    open(*window, *screen, {pointer.x - size.width / 2, pointer.y - size.height / 2});
}

// The order matters: the side list decides the size, the size the scale and the frame, and
// `freshSession` reads the frame back from the view. Until `opening_` is set, `panelMoved` ignores
// the view's changes of frame. The pointer is handled before `present`, so that the palette first
// appears with its content.
void MiniPaletteController::open(const AXWindow& window, const Screen& screen, Point origin) {
    close();
    view_->setSideList(loadSideItems());
    const Size size = shownSize(view_->sideList(), screen);
    // Taken from the rounded-down width, so that the pointer is mapped by the scale really shown:
    // a width of 601 scaled by 0.7 is shown as 420, which gives 420 / 601.
    view_->setScale(size.width / view_->sideList().panelSize().width);
    view_->setFrame(
        Rect::from(DragPaletteLayout::keptInside(origin, size, screen.visibleFrame, screenMargin), size));
    opening_.emplace(Opening{.window = window, .screen = screen, .session = freshSession()});
    watchOutsideClicks();
    pointerMoved(arranger_.screens().mouseLocation());
    view_->present();
}

void MiniPaletteController::close() {
    if (!opening_) return;
    // Emptied before the view is hidden: should hiding emit `resignedKey`, the nested `close`
    // returns at once. The click monitor and a pending close go with it.
    opening_.reset();
    view_->unsetCursor();
    view_->hide();
    overlay_.hide();
}

SideList MiniPaletteController::loadSideItems() const {
    SideList list;
    // The palette places one window, so favorites for several are left out. The index of a side
    // item therefore counts in this list and not in the settings' own.
    for (const auto& favorite : settings_.favorites())
        if (favorite.placement.isSingle()) list.favorites.push_back(favorite);
    for (const auto& workspace : workspaces_.workspaces()) list.workspaceNames.push_back(workspace.name);
    return list;
}

Size MiniPaletteController::shownSize(const SideList& list, const Screen& screen) {
    const Size size = list.panelSize();
    // Like our other windows it fits on a display that is too small for it, such as a scaled one. As it is
    // a picture, all of it becomes smaller.
    const double scale = ScreenGeometry::fittingScale(size, screen.visibleFrame, screenMargin);
    return scale < 1 ? Size{std::floor(size.width * scale), std::floor(size.height * scale)} : size;
}

// Undoes the shrinking around the palette's top-left corner, which stays put. With the corner at
// 100 and a scale of 0.5, a pointer at 150 becomes 200, which is 100 into the full-size palette.
Point MiniPaletteController::unscaled(Point pointer) const {
    const Point corner = view_->frame().origin();
    const double scale = view_->scale();
    return {corner.x + (pointer.x - corner.x) / scale, corner.y + (pointer.y - corner.y) / scale};
}

// The frame has the layout's full size even when the palette is shown smaller, to match pointers
// from `unscaled`. The grid comes from the settings, and any anchor of the earlier session is
// gone.
DragPaletteSession MiniPaletteController::freshSession() const {
    return {DragPaletteLayout(settings_.dragGrid()),
            Rect::from(view_->frame().origin(), DragPaletteLayout::size)};
}

void MiniPaletteController::watchOutsideClicks() {
    using enum InputEvent::Type;
    // The monitor also hears presses on the palette itself, by another route and in no fixed order. The
    // pointer may have left the palette since, so the press gets a moment to arrive there.
    opening_->outsideClicks = input_.monitor({leftMouseDown, rightMouseDown}, [this](const InputEvent&) {
        // If the palette got the press first, `isPressed` is already set and nothing happens. If
        // the monitor is first, the close is put off, and `pressed` drops it when it arrives in
        // time.
        if (opening_->isPressed || view_->frame().contains(arranger_.screens().mouseLocation())) return;
        opening_->pendingClose = scheduler_.after(ownPressDelay, [this] { close(); });
    });
}

void MiniPaletteController::pointerMoved(Point shown) {
    // While the palette is being dragged, the pointer rests on its margin and selects nothing.
    if (!opening_ || opening_->isMoving) return;
    const Point pointer = unscaled(shown);
    opening_->session.update(pointer);
    opening_->hoveredSide = view_->sideList().sideItem(inPalette(pointer));
    refresh();
}

void MiniPaletteController::pressed(Point shown, const QMouseEvent& event) {
    if (!opening_) return;
    const Point pointer = unscaled(shown);
    // Both are set before any of the returns below, so that each press on the palette stops the
    // pending close, whatever it hits.
    opening_->isPressed = true;
    opening_->pendingClose.reset();
    auto& session = opening_->session;
    const Point point = inPalette(pointer);
    if (const auto step = gridStepAt(point)) return changeGrid(*step);
    // `use` may close the palette, and `session` refers into `opening_`, so neither may be touched
    // after it.
    if (const auto item = view_->sideList().sideItem(point)) return use(*item);
    if (!isOnTarget(point, session.layout)) return beginMove(event);

    session.update(pointer);
    // The update above comes first, so that the anchor is set where the press is. An anchor that
    // is already locked stays, as toggling would release it.
    if (!session.anchorLocked) session.toggleAnchor();
    refresh();
}

void MiniPaletteController::released(Point shown) {
    // A release without a press is the end of the drag that opened the palette.
    if (!opening_ || !std::exchange(opening_->isPressed, false)) return;
    // The end of a move places nothing; it only looks up what now lies under the pointer.
    if (std::exchange(opening_->isMoving, false)) {
        view_->unsetCursor();
        return pointerMoved(shown);
    }
    opening_->session.update(unscaled(shown));
    // Without a selection the palette stays open and keeps its session.
    if (const auto frame = selectionRect()) return place(*frame);
    refresh();
}

void MiniPaletteController::panelMoved() {
    if (!opening_) return;
    // When no screen is found for the frame, the last one stays in use.
    if (const auto screen = arranger_.screens().screenFor(view_->frame())) opening_->screen = *screen;
    // The old session's `paletteFrame` is where the palette was before.
    opening_->session = freshSession();
    refresh();
}

void MiniPaletteController::beginMove(const QMouseEvent& press) {
    // Set first, so that `refresh` takes the preview away and pointer events during the drag are
    // ignored.
    opening_->isMoving = true;
    refresh();
    view_->setCursor(Qt::ClosedHandCursor);
    view_->beginDrag(press);
}

void MiniPaletteController::changeGrid(GridStep step) {
    const GridSize grid = opening_->session.layout.grid;
    // At its limit the grid comes back unchanged; going on would write the settings and lose the
    // anchor for nothing.
    if (stepped(grid, step) == grid) return;
    // Must precede `freshSession`, which reads the grid from the settings.
    settings_.setDragGrid(stepped(grid, step));
    opening_->session = freshSession();
    refresh();
}

void MiniPaletteController::use(SideItem item) {
    if (item.kind == SideItem::Kind::favorite) {
        // A favorite without a frame does nothing and leaves the palette open.
        if (const auto frame = favoriteRect(item.index)) place(*frame);
    } else if (item.index < workspaces_.workspaces().size()) {
        // A copy, so that it stays valid whatever `close` and the callback lead to in the store.
        const Workspace workspace = workspaces_.workspaces()[item.index];
        close();
        onRestoreWorkspace(workspace);
    }
}

void MiniPaletteController::place(const Rect& frame) {
    // Copied because `close` destroys `opening_`, which holds the window. `frame` must not refer
    // into it either; the callers pass a local value.
    const AXWindow window = opening_->window;
    close();
    report(arranger_.applyFrames({{window, frame}}));
}

void MiniPaletteController::refresh() {
    const auto& hovered = opening_->hoveredSide;
    const bool isOnFavorite = hovered && hovered->kind == SideItem::Kind::favorite;
    std::optional<Rect> preview;
    // A hovered favorite takes precedence over the selection in the grid, and a palette on the
    // move has no preview.
    if (!opening_->isMoving) preview = isOnFavorite ? favoriteRect(hovered->index) : selectionRect();
    view_->setContent({opening_->session, hovered, preview ? std::optional(preview->size()) : std::nullopt});
    // A window manager casts no shadow for a window that draws its own edges, so the overlay casts it, where
    // a compositor can blend it.
    std::optional<Rect> shadowed;
    if (view_->canBlend()) shadowed = view_->frame();
    // The overlay stays up for the shadow alone, even when there is no preview.
    if (preview || shadowed)
        overlay_.show(opening_->screen,
                      {.shadowedCard = shadowed, .previewRect = preview, .showsLabel = false});
    else
        overlay_.hide();
}

std::optional<Rect> MiniPaletteController::selectionRect() const {
    const auto selection = opening_->session.selection();
    if (!selection) return std::nullopt;
    // The window may be unable to tell its frame; the placement then has to do without the current
    // size.
    const auto current = opening_->window.frame();
    return selection->placement().rect(opening_->screen.visibleFrame, settings_.gap(),
                                       current ? std::optional(current->size()) : std::nullopt);
}

std::optional<Rect> MiniPaletteController::favoriteRect(std::size_t index) const {
    const Rect& area = opening_->screen.visibleFrame;
    // `index` must come from the list that the view shows. Placements other than a grid slot or a
    // preset have no frame here.
    const auto& placement = view_->sideList().favorites[index].placement.value;
    if (const auto* slot = std::get_if<GridSlot>(&placement)) return slot->rect(area, settings_.gap());
    if (const auto* preset = std::get_if<PlacementFavorite::Preset>(&placement))
        return Presets::frame(preset->preset, preset->step, area, settings_.gap(),
                              opening_->window.frame().value_or(area));
    return std::nullopt;
}

// Expects a pointer from `unscaled`, and gives the full-size palette's coordinates that the hit
// tests work in.
Point MiniPaletteController::inPalette(Point pointer) const {
    const Rect& frame = opening_->session.paletteFrame;
    return {pointer.x - frame.x, pointer.y - frame.y};
}

} // namespace kestrun
