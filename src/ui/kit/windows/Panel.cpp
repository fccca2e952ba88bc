#include "ui/kit/windows/Panel.h"

#include "core/geometry/ScreenGeometry.h"
#include "engine/stores/PanelAppearance.h"
#include "engine/windows/ScreenService.h"
#include "platform/OwnWindows.h"
#include "platform/Scheduler.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Stack.h"
#include "ui/kit/look/PanelBackgroundView.h"
#include "ui/kit/look/Surface.h"
#include "ui/kit/windows/ToolkitSpace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace kestrun {

namespace {

/// For this many seconds after we place a window, its moves are the window manager's answers, not the user's.
constexpr double placementTime = 0.5;
/// Qt and the window manager hear of a change of displays by themselves, and a change comes in steps.
constexpr double screenSettleTime = 0.5;
constexpr int keyRecheckMilliseconds = 150;

Qt::WindowFlags flagsFor(PanelLevel level) {
    const Qt::WindowFlags floating = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    switch (level) {
    case PanelLevel::normal: return Qt::Window | Qt::FramelessWindowHint;
    case PanelLevel::status:
        return floating | Qt::ToolTip | Qt::BypassWindowManagerHint | Qt::WindowTransparentForInput |
               Qt::WindowDoesNotAcceptFocus;
    // A window manager would keep it clear of the docks.
    case PanelLevel::screenCover: return floating | Qt::Tool | Qt::BypassWindowManagerHint;
    case PanelLevel::floating:
    case PanelLevel::popUp: break;
    }
    return floating | Qt::Tool;
}

std::vector<Panel*> shownPanels() {
    std::vector<Panel*> panels;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* panel = dynamic_cast<Panel*>(window); panel && panel->isVisible()) panels.push_back(panel);
    return panels;
}

/// The displays as Qt knows them. Qt hears of a change of displays on the same connection that then brings
/// the window manager's answer to it, so a move that answers the change comes only after this list has
/// changed.
std::vector<QRect> toolkitDisplays() {
    std::vector<QRect> frames;
    for (const QScreen* screen : QGuiApplication::screens()) frames.push_back(screen->geometry());
    return frames;
}

void deletePending() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Panel::Panel(const UIContext& ui, Options options)
    : QWidget(nullptr, flagsFor(options.level)), ui_(ui), options_(std::move(options)) {
    setObjectName(toQt(options_.role));
    setWindowTitle("Kestrun");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, options_.level == PanelLevel::status);
    // The panel itself holds the keyboard at first, and takes it back from a field on a click beside it.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();

    const auto refresh = [this] {
        updateShape();
        updateBlur();
        update();
    };
    appearanceChanges_ = PanelAppearance::shared().changed.connect(refresh);
    compositorChanges_ = ui_.ownWindows.compositorChanged.connect(refresh);
    screenChanges_ = ui_.screens.changed.connect([this] {
        if (isVisible()) rehoming_ = ui_.scheduler.after(screenSettleTime, [this] { rehome(); });
    });
}

void Panel::Deleter::operator()(Panel* panel) const {
    if (std::exchange(panel->isRetired_, true)) return;
    // A field that loses the keyboard would report its edit to an owner that may be half destroyed.
    for (QLineEdit* field : panel->findChildren<QLineEdit*>()) field->blockSignals(true);
    panel->hide();
    panel->nonActivating_.reset();
    panel->appearanceChanges_.reset();
    panel->compositorChanges_.reset();
    panel->screenChanges_.reset();
    panel->rehoming_.reset();
    panel->deleteLater();
    // Panels that are dropped after the event loop has ended go with the application.
    [[maybe_unused]] static const bool isRegistered = (qAddPostRoutine(deletePending), true);
}

void Panel::present() {
    // A panel that hides once it has lost the keyboard must do so first. The window manager, which knows
    // nothing of a screen cover, would answer a later hiding by passing the keyboard on.
    if (options_.level == PanelLevel::screenCover)
        for (Panel* other : shownPanels())
            if (other != this) other->makeWayForCover();
    if (!isVisible()) {
        placedTime_ = ui_.scheduler.now();
        placedAmong_ = toolkitDisplays();
        // Qt learns late that a hidden window has lost the keyboard. Shown again before that, the window
        // would be told of the old loss, or never of the new gain. A new native window has no such past.
        if (windowHandle() && QApplication::focusWindow() == windowHandle()) destroy();
    }
    introduceWindow();
    updateShape();
    updateBlur();
    show();
    raise();
    if (!windowFlags().testFlag(Qt::BypassWindowManagerHint)) ui_.ownWindows.joinAllDesktops(winId());
    if (options_.level == PanelLevel::status) return;
    ui_.ownWindows.focus(winId());
    // Qt hears late that the window has the keyboard; a screen cover presented meanwhile must still have it
    // make way first.
    givenKeyboard_ = true;
}

/// The native window may be a new one; Qt also replaces one that was closed from outside.
void Panel::introduceWindow() {
    const WId window = winId();
    if (std::exchange(introducedWindow_, window) == window) return;
    ui_.ownWindows.setRole(window, options_.role);
    if (options_.level != PanelLevel::normal && options_.level != PanelLevel::status)
        nonActivating_ = ui_.ownWindows.makeNonActivating(window);
}

Rect Panel::frame() const {
    return geometry() == placedGeometry_ ? placedFrame_ : ToolkitSpace::frame(geometry());
}

void Panel::setFrame(const Rect& frame) {
    placedFrame_ = frame;
    placedGeometry_ = ToolkitSpace::geometry(frame);
    placedTime_ = ui_.scheduler.now();
    placedAmong_ = toolkitDisplays();
    setFixedSize(placedGeometry_.size());
    setGeometry(placedGeometry_);
}

Size Panel::fittingSize() {
    // Qt shows new children and passes their sizes upwards only on return to the event loop.
    for (QWidget* child : findChildren<QWidget*>()) {
        const bool awaitsShowing = child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (awaitsShowing && !child->isWindow()) child->show();
        child->updateGeometry();
    }
    for (QLayout* nested : findChildren<QLayout*>()) nested->invalidate();
    ensurePolished();
    const QSize hint = sizeHint();
    const int height = hasHeightForWidth() ? heightForWidth(hint.width()) : hint.height();
    return {static_cast<double>(hint.width()), static_cast<double>(height)};
}

void Panel::centerOnMouseScreen(Size size) {
    const auto screen = ScreenService(ui_.screens).screenWithMouse();
    const Rect area = screen ? screen->visibleFrame : Rect{};
    const Rect centred = Rect::from({area.midX() - size.width / 2, area.midY() - size.height / 2}, size);
    // A display that is too small for it, such as a scaled one, gets all of it in a smaller size.
    setFrame(screen ? ScreenGeometry::fittedInside(centred, area) : centred);
}

// Window managers rescue some windows from a display that has gone, but not dependably one like ours.
void Panel::rehome() {
    if (!isVisible() || windowFlags().testFlag(Qt::BypassWindowManagerHint)) return;
    // Not `frame()`: our coordinates have a new origin when another display has become the primary one.
    const Rect now = ToolkitSpace::frame(geometry());
    const auto screen = ScreenService(ui_.screens).screenFor(now);
    if (!screen) return;
    setFrame(ScreenGeometry::fittedInside(now, screen->visibleFrame));
    rehomed.emit();
}

// We follow the mouse ourselves: a window manager would take the keyboard away for the drag, and swallow the
// second click of a double-click.
void Panel::beginDrag(const QMouseEvent& press) {
    grip_ = press.globalPosition().toPoint() - geometry().topLeft();
}

bool Panel::followDrag(const QMouseEvent& event) {
    if (!grip_) return false;
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        grip_.reset();
        return false;
    }
    if (const QPoint corner = event.globalPosition().toPoint() - *grip_; corner != geometry().topLeft()) {
        move(corner);
        moved.emit();
    }
    return true;
}

bool Panel::isKey() const {
    return isVisible() && (isActiveWindow() || (hadKey_ && QApplication::activePopupWidget()));
}

void Panel::holdKeyboard(bool held) {
    if (QWindow* native = windowHandle()) native->setKeyboardGrabEnabled(held);
}

bool Panel::isEditingText() const {
    return qobject_cast<QLineEdit*>(focusWidget()) && focusWidget()->isVisible();
}

void Panel::checkKeyStatus() {
    if (!hadKey_ || QApplication::activeWindow() == this) return;
    if (QApplication::activePopupWidget()) {
        // The keyboard comes back a moment after the menu has closed, unless the user went elsewhere.
        QTimer::singleShot(keyRecheckMilliseconds, this, [this] { checkKeyStatus(); });
        return;
    }
    resignKey();
}

void Panel::resignKey() {
    if (std::exchange(hadKey_, false)) resignedKey.emit();
}

void Panel::makeWayForCover() {
    const bool given = std::exchange(givenKeyboard_, false);
    if (std::exchange(hadKey_, false) || given) resignedKey.emit();
}

bool Panel::canBlend() const {
    return !isRetired_ && ui_.ownWindows.hasCompositor();
}

void Panel::setOpaqueShape(const QRegion& shape) {
    opaqueShape_ = shape;
    updateShape();
    if (options_.level == PanelLevel::popUp) updateStatusShapes();
}

Backdrop Panel::backdrop() const {
    if (!canBlend()) return Backdrop::none;
    return ui_.ownWindows.blursBehind() ? Backdrop::blurred : Backdrop::sharp;
}

void Panel::setBlurShape(const QRegion& shape) {
    blurShape_ = shape;
    updateBlur();
}

/// A solid panel asks for no blur, which would only cost the compositor time.
void Panel::updateBlur() {
    const WId window = internalWinId();
    if (!window) return;
    QRegion region;
    if (PanelBackgroundView::showsBlur(*this)) {
        const double scale = devicePixelRatioF();
        if (options_.cornerRadius)
            region = roundedRegion(QRectF(QPointF(), QSizeF(size()) * scale), *options_.cornerRadius * scale);
        else
            for (const QRect& part : blurShape_)
                region +=
                    QRectF(QPointF(part.topLeft()) * scale, QSizeF(part.size()) * scale).toAlignedRect();
    }
    if (std::exchange(blurredWindow_, window) == window && region == blurRegion_) return;
    blurRegion_ = region;
    std::vector<Rect> rects;
    for (const QRect& part : region) rects.push_back(fromQt(QRectF(part)));
    ui_.ownWindows.setBlurRegion(window, rects);
}

/// A panel darkens while a dialog holds back its input, which also sets the dialog off from it.
void Panel::setVeiled(bool isVeiled) {
    if (!veil_) {
        veil_ = new Card({options_.cornerRadius.value_or(0), Color::black.opacity(0.3)}, Stack::row(0));
        veil_->setParent(this);
    }
    veil_->setGeometry(rect());
    veil_->raise();
    veil_->setVisible(isVeiled);
}

QRegion Panel::outline() const {
    return options_.cornerRadius ? roundedRegion(rect(), *options_.cornerRadius)
                                 : opaqueShape_.value_or(rect());
}

void Panel::updateShape() {
    QRegion shape = canBlend() ? QRegion(rect()) : outline();
    // Nothing that the window manager stacks can lie above a status panel, so that one makes way instead.
    if (options_.level == PanelLevel::status)
        for (const Panel* other : shownPanels())
            if (other->options_.level == PanelLevel::popUp)
                shape -= other->outline().translated(other->geometry().topLeft() - geometry().topLeft());

    // To Qt an empty mask means the whole window.
    if (shape == QRegion(rect()))
        clearMask();
    else
        setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
}

void Panel::updateStatusShapes() {
    for (Panel* panel : shownPanels())
        if (panel->options_.level == PanelLevel::status) panel->updateShape();
}

bool Panel::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete) return QWidget::event(event);
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
        if (options_.level != PanelLevel::status) qApp->installEventFilter(this);
        updateStatusShapes();
        break;
    case QEvent::Hide:
        qApp->removeEventFilter(this);
        hadKey_ = false;
        givenKeyboard_ = false;
        grip_.reset();
        updateStatusShapes();
        break;
    case QEvent::Resize:
        updateShape();
        updateBlur();
        updateStatusShapes();
        break;
    case QEvent::Move:
        updateStatusShapes();
        if (isMovedByUser(*event)) moved.emit();
        break;
    case QEvent::ActivationChange:
        if (isVisible() && QApplication::activeWindow() == this) {
            hadKey_ = true;
            givenKeyboard_ = false;
        }
        // Later, because hiding a panel deactivates it before it counts as hidden.
        QTimer::singleShot(0, this, [this] { checkKeyStatus(); });
        break;
    case QEvent::WindowBlocked: setVeiled(true); break;
    case QEvent::WindowUnblocked: setVeiled(false); break;
    case QEvent::Close:
        if (!isRetired_) cancelled.emit();
        break;
    default: break;
    }
    return result;
}

/// The window manager also moves a panel to answer our placing, and to rescue it from a display that has
/// gone. Those moves are no place that the user has chosen. The rescue is followed by `rehome`, which places
/// the panel afresh among the displays that are left.
bool Panel::isMovedByUser(const QEvent& move) const {
    return move.spontaneous() && isVisible() && geometry() != placedGeometry_ &&
           ui_.scheduler.now() - placedTime_ > placementTime && toolkitDisplays() == placedAmong_;
}

bool Panel::eventFilter(QObject* receiver, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != this) return false;
    switch (event->type()) {
    case QEvent::KeyPress: return offerKey(*widget, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: return followDrag(*static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

bool Panel::offerKey(QWidget& receiver, const QKeyEvent& event) {
    // A key that nobody wants comes by again for each parent; only its first stop counts.
    if (&receiver != (focusWidget() ? focusWidget() : this)) return false;
    // A copy, as the handler may replace itself.
    const auto handler = keyHandler;
    return handler && handler(event);
}

void Panel::keyPressEvent(QKeyEvent* event) {
    if (isRetired_) return;
    if (event->key() == Qt::Key_Escape) return cancelled.emit();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault() && button->isVisible()) return button->click();
    QWidget::keyPressEvent(event);
}

void Panel::paintEvent(QPaintEvent*) {
    if (!options_.cornerRadius) return;
    QPainter painter(this);
    // The smoothed edge of a corner must not fade into black.
    if (!canBlend()) painter.fillRect(rect(), Color::windowBackground.resolved());
    PanelBackgroundView::paint(painter, rect(), *options_.cornerRadius, backdrop());
}

} // namespace kestrun
