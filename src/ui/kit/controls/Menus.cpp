#include "ui/kit/controls/Menus.h"

#include "ui/kit/PlainText.h"
#include "ui/kit/theme/MenuLook.h"

namespace kestrun::Menus {

QAction* add(QMenu& menu, std::string_view title, std::function<void()> action, const QIcon& icon) {
    QAction* item = menu.addAction(icon, PlainText::title(title));
    item->setEnabled(action != nullptr);
    if (action) QObject::connect(item, &QAction::triggered, item, std::move(action));
    return item;
}

void addDestructive(QMenu& menu, std::string_view title, std::function<void()> action) {
    MenuLook::markDestructive(*add(menu, title, std::move(action)));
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

} // namespace kestrun::Menus
