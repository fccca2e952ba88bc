/*
 * Turns a user's actions into Qt events. Mouse actions go through mouse() and keys through
 * stroke(), both aimed at the native window, so that Qt itself finds the widget by position or by
 * focus. A context menu request goes straight to the widget instead. Except for openContextMenu(),
 * which leaves it to Widgets::openMenu(), the actions settle the interface themselves before they
 * return.
 */
#include "support/ui/User.h"

#include "core/text/Concat.h"
#include "support/ui/Widgets.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>
#include <QtTest/qtestmouse.h>

#include <stdexcept>

namespace kestrun::User {

namespace {

/// A widget that a test built on its own is shown first.
QWindow* windowOf(QWidget* widget) {
    // Lets a test pass on the result of a lookup unchecked, as Widgets::window() may return null.
    if (!widget) throw std::runtime_error("No widget to act on");
    if (!widget->window()->windowHandle()) {
        widget->window()->show();
        Widgets::settle();
    }
    return widget->window()->windowHandle();
}

QPoint inWindow(const QWidget* widget, std::optional<QPoint> at) {
    // For a widget at (20, 30) in its window, (5, 5) becomes (25, 35).
    return widget->mapTo(widget->window(), at.value_or(widget->rect().center()));
}

void mouse(QTest::MouseAction action, QWidget* widget, std::optional<QPoint> at,
           Qt::KeyboardModifiers held = {}) {
    // Has to come before inWindow(), since showing the window lays it out and may move the widget.
    QWindow* window = windowOf(widget);
    // QTest remembers which button a press left down, so a move names none.
    const auto button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QTest::mouseEvent(action, window, button, held, inWindow(widget, at));
    Widgets::settle();
}

void stroke(QWindow* window, int key, Qt::KeyboardModifiers held, std::uint32_t scanCode,
            const QString& text) {
    // The key press may close and delete the window; the release is then dropped.
    const QPointer<QWindow> target(window);
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, held, scanCode, 0, 0, text);
        if (target) QApplication::sendEvent(target, &event);
    }
}

} // namespace

void click(QWidget* widget, Qt::KeyboardModifiers modifiers, std::optional<QPoint> at) {
    mouse(QTest::MouseClick, widget, at, modifiers);
}

void doubleClick(QWidget* widget, std::optional<QPoint> at) {
    mouse(QTest::MouseDClick, widget, at);
}

void press(QWidget* widget, std::optional<QPoint> at) {
    mouse(QTest::MousePress, widget, at);
}

void release(QWidget* widget, std::optional<QPoint> at) {
    mouse(QTest::MouseRelease, widget, at);
}

void moveTo(QWidget* widget, std::optional<QPoint> at) {
    mouse(QTest::MouseMove, widget, at);
}

void drag(QWidget* widget, QPoint from, QPoint to) {
    // The window must be on screen before points are mapped to the screen.
    windowOf(widget);
    // On the screen, since the drag may move the widget, or its window, or replace it.
    QWidget* window = widget->window();
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    press(widget, from);
    // A drag from (0, 0) to (100, 40) passes (50, 20) first. Each point is mapped back only when
    // it is used, because the window may have moved since the last one.
    for (const QPoint point : {(start + end) / 2, end}) moveTo(window, window->mapFromGlobal(point));
    release(window, window->mapFromGlobal(end));
}

void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(windowOf(widget), &event);
    Widgets::settle();
}

QMenu* openContextMenu(QWidget* widget) {
    windowOf(widget);
    const QPoint center = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, center, widget->mapToGlobal(center));
    QApplication::sendEvent(widget, &event);
    return Widgets::openMenu();
}

void choose(QMenu* menu, std::string_view title) {
    // A null menu counts as one without items, so it ends in the same exception.
    for (QAction* item : menu ? menu->actions() : QList<QAction*>()) {
        // The item's keys follow a tab.
        if (item->text().section('\t', 0, 0) != PlainText::title(title) || !item->isEnabled()) continue;
        // Closes the menu before the action runs, as a real click does. The action may change the
        // menu, so the loop isn't resumed.
        menu->hide();
        item->trigger();
        return Widgets::settle();
    }
    throw std::runtime_error(concat("No enabled menu item \"", title, "\""));
}

void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, std::uint32_t scanCode) {
    // Only printable ASCII with no modifier but Shift produces text: Key_A gives "a", with Shift
    // "A", and with Ctrl nothing.
    const bool types = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & ~Qt::ShiftModifier);
    const QString text = types ? QString(QChar(key)) : QString();
    stroke(windowOf(widget), key, modifiers, scanCode, modifiers ? text : text.toLower());
    Widgets::settle();
}

void type(QWidget* widget, std::string_view text) {
    QWindow* window = windowOf(widget);
    // Goes by whole code points, so a character outside the basic plane is one stroke, not two
    // halves. "a" is sent as Key_A with the text "a".
    for (const char32_t character : toQt(text).toUcs4())
        stroke(window, static_cast<int>(QChar::toUpper(character)), {}, 0, QString::fromUcs4(&character, 1));
    Widgets::settle();
}

void focusElsewhere() {
    // Lets an activation that is still pending land first, or it could take the keyboard back.
    Widgets::settle();
    // A plain QWindow belongs to no widget, so none of our widgets' windows is active while it has
    // the keyboard.
    QWindow other;
    other.show();
    Widgets::settle();
}

} // namespace kestrun::User
