#pragma once

#include <QPoint>

#include <cstdint>
#include <optional>
#include <string_view>

class QMenu;
class QWidget;

/// Acts on widgets as a user would, through their window, and then lets the interface settle.
/// Points are in the widget's own coordinates, and default to its centre.
namespace kestrun::User {

void click(QWidget* widget, Qt::KeyboardModifiers modifiers = {}, std::optional<QPoint> at = {});
void doubleClick(QWidget* widget, std::optional<QPoint> at = {});
void press(QWidget* widget, std::optional<QPoint> at = {});
void release(QWidget* widget, std::optional<QPoint> at = {});
/// Hovers, or drags between a `press` and a `release`.
void moveTo(QWidget* widget, std::optional<QPoint> at = {});
void drag(QWidget* widget, QPoint from, QPoint to);
/// Takes the pointer out of the widget's window.
void leave(QWidget* widget);

/// Null when the widget has no context menu.
QMenu* openContextMenu(QWidget* widget);
/// Picks the item with this title and closes the menu; throws when there is no such enabled item.
void choose(QMenu* menu, std::string_view title);

/// Presses and releases a key in the widget's window. `scanCode` is what the keyboard layout is asked about;
/// Esc, Return, Tab, the arrows and the like need none.
void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, std::uint32_t scanCode = 0);
/// Types into the control that has the keyboard in the widget's window.
void type(QWidget* widget, std::string_view text);

/// Gives the keyboard to another program.
void focusElsewhere();

} // namespace kestrun::User
