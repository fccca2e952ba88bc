#include "ui/kit/controls/Menus.h"

#include "core/geometry/ScreenGeometry.h"
#include "engine/input/KeyNames.h"
#include "engine/windows/ScreenService.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/input/KeyEvents.h"
#include "ui/kit/theme/MenuLook.h"
#include "ui/kit/windows/ToolkitSpace.h"

#include <QApplication>
#include <QKeyEvent>

namespace kestrun::Menus {

namespace {

constexpr const char* keysProperty = "keys";
constexpr const char* choosesProperty = "choosesByKeys";

/// An open menu holds the keyboard, so neither a hot key nor an item's shortcut is heard then. While its menu
/// is open, this chooses the item whose keys are pressed there or in a submenu.
class KeyChooser final : public QObject {
public:
    KeyChooser(QMenu& menu, KeyboardLayout& layout) : QObject(&menu), menu_(menu), layout_(layout) {
        menu.setProperty(choosesProperty, true);
        menu.installEventFilter(this);
    }

    static void install(QMenu& menu, KeyboardLayout& layout) {
        if (!menu.property(choosesProperty).toBool()) new KeyChooser(menu, layout);
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == &menu_ && event->type() == QEvent::Show) qApp->installEventFilter(this);
        if (receiver == &menu_ && event->type() == QEvent::Hide) qApp->removeEventFilter(this);
        if (event->type() != QEvent::KeyPress) return false;
        const auto combo = KeyEvents::combo(*static_cast<QKeyEvent*>(event), layout_);
        return combo && choose(qobject_cast<QMenu*>(receiver), toQt(KeyNames::displayName(*combo, layout_)));
    }

    /// Looks from the menu that has the keyboard back to ours.
    bool choose(QMenu* receiver, const QString& keys) {
        std::vector<QMenu*> chain;
        for (QMenu* menu = receiver; menu; menu = qobject_cast<QMenu*>(menu->parentWidget())) {
            chain.push_back(menu);
            if (menu == &menu_) break;
        }
        if (chain.empty() || chain.back() != &menu_) return false;
        for (QMenu* menu : chain) {
            for (QAction* item : menu->actions()) {
                if (!item->isEnabled() || item->property(keysProperty).toString() != keys) continue;
                for (QMenu* open : chain) open->hide();
                item->trigger();
                return true;
            }
        }
        return false;
    }

    QMenu& menu_;
    KeyboardLayout& layout_;
};

} // namespace

QAction* add(QMenu& menu, std::string_view title, std::function<void()> action, const QIcon& icon) {
    QAction* item = menu.addAction(icon, PlainText::title(title));
    item->setEnabled(action != nullptr);
    if (action) QObject::connect(item, &QAction::triggered, item, std::move(action));
    return item;
}

void addDestructive(QMenu& menu, std::string_view title, std::function<void()> action) {
    MenuLook::markDestructive(*add(menu, title, std::move(action)));
}

void setKeys(QAction* item, const KeyCombo& keys, KeyboardLayout& layout) {
    const auto name = KeyNames::menuName(keys, layout);
    auto* menu = qobject_cast<QMenu*>(item->parent());
    if (!name || !menu) return;
    // Qt shows what follows a tab as the item's shortcut.
    item->setText(item->text() + '\t' + toQt(*name));
    item->setProperty(keysProperty, toQt(*name));
    KeyChooser::install(*menu, layout);
}

void popUp(QWidget& owner, QPoint at, const std::function<void(QMenu&)>& fill) {
    auto* menu = new QMenu(&owner);
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    fill(*menu);
    if (menu->isEmpty())
        menu->deleteLater();
    else
        menu->popup(owner.mapToGlobal(at));
}

void setContextMenu(QWidget& widget, std::function<void(QMenu&)> fill) {
    widget.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&widget, &QWidget::customContextMenuRequested, &widget,
                     [&widget, fill = std::move(fill)](QPoint at) { popUp(widget, at, fill); });
}

KeptInside::KeptInside(Screens& screens) : screens_(screens) {
    qApp->installEventFilter(this);
}

KeptInside::~KeptInside() {
    qApp->removeEventFilter(this);
}

// Qt has placed the menu when it is told to show it, and maps its window only after that.
bool KeptInside::eventFilter(QObject* receiver, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(receiver);
    if (!menu || event->type() != QEvent::Show) return false;
    const Rect frame = ToolkitSpace::frame(menu->geometry());
    const auto screen = ScreenService(screens_).screenFor(frame);
    if (!screen) return false;
    // Only moved: a menu that is taller than the display scrolls by itself.
    const Point corner = ScreenGeometry::fittedInside(frame, screen->visibleFrame).origin();
    const QPoint moved = ToolkitSpace::geometry(Rect::from(corner, frame.size())).topLeft();
    if (moved != menu->pos()) menu->move(moved);
    return false;
}

} // namespace kestrun::Menus
