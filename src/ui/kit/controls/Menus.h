#pragma once

#include "core/shortcuts/KeyCombo.h"

#include <QMenu>

#include <functional>
#include <string_view>

namespace kestrun {
class KeyboardLayout;
class Screens;
} // namespace kestrun

/// Menus whose titles are plain text.
namespace kestrun::Menus {

/// An item without an action is disabled.
QAction* add(QMenu& menu, std::string_view title, std::function<void()> action, const QIcon& icon = {});

/// An item that destroys something without asking; it stands out in red.
void addDestructive(QMenu& menu, std::string_view title, std::function<void()> action);

/// Shows the keys beside an item that is in a menu already, as the rest of the program writes them ("⌘Q"),
/// and lets them choose it while the menu, or one that it opened, is open. A key that has no name shows
/// nothing.
void setKeys(QAction* item, const KeyCombo& keys, KeyboardLayout& layout);

/// Opens a menu that `fill` builds, without waiting for it, at a point of `owner`. It deletes itself.
void popUp(QWidget& owner, QPoint at, const std::function<void(QMenu&)>& fill);

/// Gives the widget a context menu, built anew for each opening.
void setContextMenu(QWidget& widget, std::function<void(QMenu&)> fill);

/// While it lives, every menu of the program opens within the whole points of the visible frame that it
/// opens on. Qt keeps menus within its own rounding of that frame, which at 1.5 pixels a point may reach a
/// pixel into a dock.
class KeptInside : public QObject {
public:
    explicit KeptInside(Screens& screens);
    ~KeptInside() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    Screens& screens_;
};

} // namespace kestrun::Menus
