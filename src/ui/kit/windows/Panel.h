#pragma once

#include "core/base/Signal.h"
#include "core/geometry/Rect.h"
#include "ui/kit/UIContext.h"
#include "ui/kit/look/PanelBackgroundView.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrun {

/// From back to front.
enum class PanelLevel {
    /// Among other programs' windows. The only level at which Kestrun becomes the front application.
    normal,
    /// Above other programs' windows: the layout panel, the editors, dialogs.
    floating,
    /// Toasts and overlays. They never take the keyboard and let every click through.
    status,
    /// The mini palette.
    popUp,
    /// The range selector, which covers docks too.
    screenCover,
};

/// The base of all our windows: frameless, on every virtual desktop, and able to take the keyboard while the
/// front application stays in front. Give it a layout or paint it yourself, `setFrame`, then `present`.
///
/// Own it through a `PanelPtr`, which may be dropped from inside the panel's own handlers.
class Panel : public QWidget {
public:
    struct Options {
        /// The name by which users' compositor rules know the window.
        std::string role;
        PanelLevel level = PanelLevel::floating;
        /// With a radius the shared panel background is painted; without, the window is clear.
        std::optional<double> cornerRadius;
    };

    Panel(const UIContext& ui, Options options);

    /// Shows the panel in front of its level and, unless that is `status`, gives it the keyboard.
    void present();

    /// In Kestrun's coordinates. The size is fixed until the next `setFrame`; the layout doesn't change it.
    Rect frame() const;
    void setFrame(const Rect& frame);

    /// The size that the layout asks for right now.
    Size fittingSize();

    /// Centres a frame of `size` in the visible frame of the screen under the mouse, and shrinks it to fit
    /// there. A panel that may be shrunk should let its content scroll.
    void centerOnMouseScreen(Size size);

    /// Makes the panel follow the mouse until the button is released. Call it while handling the press.
    void beginDrag(const QMouseEvent& press);

    /// Whether the panel is shown and has the keyboard, or one of its menus has.
    bool isKey() const;
    bool isEditingText() const;

    /// While held, every key comes here, whichever window has the focus. Hiding the panel lets go.
    void holdKeyboard(bool held);

    /// False while translucent pixels would turn black; a clear panel then needs `setOpaqueShape`.
    bool canBlend() const;

    /// The part of a clear panel that stays on screen while it can't blend. It may be empty.
    void setOpaqueShape(const QRegion& shape);

    /// What the desktop shows through the panel's translucent pixels.
    Backdrop backdrop() const;

    /// The part of a clear panel that lies on a panel background; a panel with a radius has it all over.
    /// Where the desktop blurs, the blur is asked for behind it while panels are translucent.
    void setBlurShape(const QRegion& shape);

    /// Sees each key press before the focused control does; true consumes it.
    std::function<bool(const QKeyEvent&)> keyHandler;

    /// Esc that no control wanted, or the window manager's request to close the window.
    Signal<> cancelled;
    /// The shown panel lost the keyboard. Hiding it, our menus and tooltips don't count.
    Signal<> resignedKey;
    /// The user moved the panel; `setFrame` doesn't count.
    Signal<> moved;
    /// The displays have changed, and the shown panel is now inside the one nearest to where it was.
    Signal<> rehomed;

    /// Hides the panel and silences its handlers at once, and deletes it on return to the event loop.
    struct Deleter {
        void operator()(Panel* panel) const;
    };

protected:
    const UIContext& ui() const { return ui_; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;
    /// Return presses the visible default button, if there is one.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool offerKey(QWidget& receiver, const QKeyEvent& event);
    bool followDrag(const QMouseEvent& event);
    bool isMovedByUser(const QEvent& move) const;
    void introduceWindow();
    void rehome();
    void checkKeyStatus();
    void resignKey();
    /// Resigns the keyboard that it has, or has been given, so that a screen cover can take it after this
    /// hid.
    void makeWayForCover();
    void setVeiled(bool isVeiled);
    QRegion outline() const;
    void updateShape();
    void updateBlur();
    static void updateStatusShapes();

    UIContext ui_;
    Options options_;
    /// The last frame set by code, what it is in Qt's space, and when the panel was last placed or shown.
    Rect placedFrame_;
    QRect placedGeometry_;
    double placedTime_ = 0;
    /// The displays that Qt knew of then.
    std::vector<QRect> placedAmong_;
    WId introducedWindow_ = 0;
    std::optional<QRegion> opaqueShape_;
    QRegion blurShape_;
    /// What was last asked for, in device pixels, and of which native window.
    QRegion blurRegion_;
    WId blurredWindow_ = 0;
    /// Where in the panel the mouse holds it during a drag.
    std::optional<QPoint> grip_;
    QWidget* veil_ = nullptr;
    bool hadKey_ = false;
    /// Asked for the keyboard, before Qt has heard that it has it.
    bool givenKeyboard_ = false;
    bool isRetired_ = false;
    Subscription nonActivating_;
    Subscription appearanceChanges_;
    Subscription compositorChanges_;
    Subscription screenChanges_;
    Subscription rehoming_;
};

template <typename T = Panel>
using PanelPtr = std::unique_ptr<T, Panel::Deleter>;

template <typename T = Panel, typename... Args>
PanelPtr<T> makePanel(Args&&... args) {
    return PanelPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace kestrun
