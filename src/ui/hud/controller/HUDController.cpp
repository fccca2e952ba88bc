// Showing, placing and hiding the panel, and its keys.

#include "ui/hud/controller/HUDController.h"

#include "core/geometry/ScreenGeometry.h"
#include "core/shortcuts/KeyCode.h"
#include "engine/stores/Settings.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/input/KeyEvents.h"

#include <QKeyEvent>

#include <algorithm>

namespace kestrun {
namespace {

/// These go by position, so that the block of nine keeps its shape on any keyboard layout.
constexpr auto lettersByPosition = std::to_array<std::pair<std::int64_t, std::string_view>>({
    {KeyCode::q, "Q"},
    {KeyCode::w, "W"},
    {KeyCode::e, "E"},
    {KeyCode::r, "R"},
    {KeyCode::t, "T"},
    {KeyCode::a, "A"},
    {KeyCode::s, "S"},
    {KeyCode::d, "D"},
    {KeyCode::g, "G"},
    {KeyCode::z, "Z"},
    {KeyCode::x, "X"},
    {KeyCode::c, "C"},
});

// The position table decides first and the typed character only after it, so on an AZERTY keyboard
// the key that types "a" still gives "Q". Digits and letters outside the table, such as F, take
// the second way. Space, arrows and keys beyond ASCII give an empty string.
std::string actionKey(const QKeyEvent& event, KeyboardLayout& layout) {
    const auto keyCode = KeyEvents::keyCode(event, layout);
    for (const auto& [code, letter] : lettersByPosition)
        if (code == keyCode) return std::string(letter);

    // Not the event's text, which Ctrl changes: the shortcut's modifiers may still be held.
    if (event.key() <= Qt::Key_Space || event.key() > Qt::Key_AsciiTilde) return {};
    const QString character{QChar(event.key())};
    // Qt names a letter key by its capital with or without Shift, so the case is put back here: F
    // alone gives "f".
    return fromQt(KeyEvents::modifiers(event).shift ? character : character.toLower());
}

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

} // namespace

// The callbacks set here hold `this`, which is why the controller can't be copied. The arranger
// and the settings are kept by reference and must outlive it.
HUDController::HUDController(const UIContext& ui, Arranger& arranger, Settings& settings)
    : ui_(ui), arranger_(arranger), settings_(settings), model_(arranger.windows(), arranger.screens()),
      delays_(ui.scheduler) {
    // Copied before the callbacks are set, which would write them straight back.
    model_.setKeepOpen(settings.panelKeepOpen());
    model_.setGrid(settings.panelGrid());
    model_.setFavorites(settings.favorites());
    model_.onKeepOpenChanged = [this](bool keepOpen) { settings_.setPanelKeepOpen(keepOpen); };
    model_.onGridChanged = [this](GridSize grid) { settings_.setPanelGrid(grid); };
    model_.onFavoritesChanged = [this](const auto& favorites) { settings_.setFavorites(favorites); };

    model_.onAction = std::bind_front(&HUDController::run, this);
    model_.onPlaceSlot = std::bind_front(&HUDController::place, this);
    model_.onRaise = std::bind_front(&HUDController::raise, this);
    model_.onReorder = std::bind_front(&HUDController::restack, this);
    model_.onMenu = [this](HUDMenu menu) { showMenu(menu); };
    model_.onResetPosition = [this] { resetPosition(); };
    model_.onClose = [this] { hide(); };
    // The plan starts from the frames and minimum sizes recorded in the rows, in the order in
    // which the rows are given.
    model_.plan = [this](const HUDWindows& rows, const Rect& area) {
        std::vector<Arranger::TileItem> items;
        for (const auto& row : rows) items.push_back({row.window, row.frame, row.minimized, row.minimumSize});
        return arranger_.prepareTile(items, area, true).plan.frames;
    };
}

// Runs for the first opening and again after a change of language. The old subscriptions go first;
// otherwise each rebuilding would add another handler for the change of screens.
void HUDController::makePanel() {
    panelEvents_.clear();
    // The namespace is spelled out because the plain name would find this member function.
    panel_ = kestrun::makePanel<HUDPanel>(ui_, model_);
    panel_->keyHandler = [this](const QKeyEvent& event) { return handleKey(event); };
    panelEvents_.push_back(panel_->moved.connect([this] { windowDidMove(); }));
    panelEvents_.push_back(panel_->cancelled.connect([this] { hide(); }));
    panelEvents_.push_back(panel_->resignedKey.connect([this] {
        // Raising or bringing back windows takes the keyboard away by itself, and gives it back.
        if (!model_.keepOpen() && !isFocusMoving()) hide();
    }));
    panelEvents_.push_back(panel_->rehomed.connect([this] { followPanelScreen(); }));
    panelEvents_.push_back(ui_.screens.changed.connect([this] {
        if (isVisible()) followPanelScreen();
    }));
}

// These settings have no callback into the model, so they are read anew at each opening. The panel
// must exist before it is measured, and gets its frame before it is presented.
void HUDController::show() {
    model_.setCanUndo(arranger_.canUndo());
    model_.setGap(settings_.gap());
    model_.setIncludeMinimized(settings_.includeMinimized());
    model_.setRulesEnabled(settings_.rulesEnabled());
    model_.reload();
    if (!panel_ || !panel_->isInCurrentLanguage()) makePanel();

    const auto size = panel_->naturalSize();
    setPanelFrame(rememberedFrame(size).value_or(centeredFrame(size)));
    panel_->present();
    startFollowingFocus();
}

// Also works before the first opening, when there is no panel. A restacking under way goes on:
// raise() hides the panel first and then gives the restacking a new order.
void HUDController::hide() {
    if (panel_) panel_->hide();
    stopFollowingFocus();
}

void HUDController::toggle() {
    if (panel_ && panel_->isKey())
        hide();
    else
        show();
}

/// None while less than half of it would be on any one display. The place is not forgotten: its display may
/// come back.
std::optional<Rect> HUDController::rememberedFrame(Size size) const {
    if (!movedOrigin_) return std::nullopt;
    // Y grows downwards and the stored point is the bottom edge, so a panel of another height
    // grows or shrinks at its top. With the bottom at 900, a height of 400 puts the top at 500.
    const auto frame = Rect::from({movedOrigin_->x, movedOrigin_->y - size.height}, size);
    // Displays are tested one by one, not added up: a panel with 45% on each of two is refused,
    // while exactly half on one is enough.
    for (const auto& screen : arranger_.screens().all())
        if (areaOf(frame.intersection(screen.visibleFrame)) >= areaOf(frame) / 2) return frame;
    return std::nullopt;
}

/// A little above the middle. On a display too small for it, such as a scaled laptop screen, it shrinks to
/// fit.
Rect HUDController::centeredFrame(Size size) const {
    const auto screen = arranger_.screens().screenWithMouse();
    const Rect visible = screen ? screen->visibleFrame : Rect{};
    // On a display from 0 to 1000, a panel 400 high gets its top at 500 - 200 - 100 = 200, where
    // the exact middle would be 300.
    const double top = visible.midY() - size.height / 2 - visible.height / 10;
    const Rect frame = Rect::from({visible.midX() - size.width / 2, top}, size);
    // Without a screen the visible area is empty, and there is nothing to fit the panel into.
    return screen ? ScreenGeometry::fittedInside(frame, visible) : frame;
}

// The frame is set first, because followPanelScreen() reads it back from the panel.
void HUDController::setPanelFrame(const Rect& frame) {
    panel_->setFrame(frame);
    followPanelScreen();
}

void HUDController::followPanelScreen() {
    const auto screen = arranger_.screens().screenFor(panel_->frame());
    // Off every display the model keeps the screen it had, and an unchanged screen isn't set
    // again.
    if (screen && screen != model_.screen()) model_.setScreen(screen);
}

// Moves of a hidden panel don't count as the user's, so the placing in show() before the panel
// appears can't overwrite the remembered corner.
void HUDController::windowDidMove() {
    if (!isVisible()) return;
    movedOrigin_ = Point{panel_->frame().minX(), panel_->frame().maxY()};
    followPanelScreen();
}

void HUDController::resetPosition() {
    movedOrigin_.reset();
    setPanelFrame(centeredFrame(panel_->frame().size()));
}

// True means that the key is used up. While a text is being edited every key is left to the field,
// even Return and Escape.
bool HUDController::handleKey(const QKeyEvent& event) {
    if (panel_->isEditingText()) return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: model_.raiseSelectedWindow(); return true;
    case Qt::Key_Escape: hide(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int offset = event.key() == Qt::Key_Up ? -1 : 1;
        if (KeyEvents::modifiers(event).option)
            model_.moveSelected(offset);
        else
            model_.selectWindow(offset);
        return true;
    }
    // The model's answer decides whether the key counts as handled; a key without a character
    // reaches it as an empty string.
    default: return model_.perform(actionKey(event, ui_.keyboardLayout));
    }
}

} // namespace kestrun
