#pragma once

#include <QBoxLayout>
#include <QScrollArea>
#include <QWidget>

#include <vector>

/// Layouts written the way they look:
///
///     Stack::column(8, {title, Stack::row(6, {icon, name, Stack::spacer(), button}), {list, 1}})
namespace kestrun::Stack {

/// A widget, a layout or a space, with its share of the spare room and its alignment. Null is left out.
struct Item {
    Item(QWidget* item, int share = 0, Qt::Alignment align = {})
        : widget(item), stretch(share), alignment(align) {}
    Item(QLayout* item, int share = 0, Qt::Alignment align = {})
        : layout(item), stretch(share), alignment(align) {}
    Item() = default;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
    Qt::Alignment alignment;
    int length = 0;
};

/// Takes all the spare room.
Item spacer();
/// A fixed gap on top of the stack's spacing.
Item space(int length);

/// Without margins.
QHBoxLayout* row(int spacing, const std::vector<Item>& items = {});
QVBoxLayout* column(int spacing, const std::vector<Item>& items = {});
void append(QBoxLayout* stack, const Item& item);

/// A clear widget around a layout, to give it margins or a fixed size, or to hide it.
QWidget* widget(QLayout* layout, QMargins margins = {});

/// A clear, frameless area in which `content` scrolls vertically, and sideways where the area is narrower
/// than the content can be.
QScrollArea* scrolling(QWidget* content);
/// Makes an area of the caller's own such a one.
void scrollIn(QScrollArea& area, QWidget* content);

/// Empties a layout for rebuilding. Its widgets vanish at once and are deleted on return to the event loop,
/// so one of their own handlers may call this.
void clear(QLayout* layout);

} // namespace kestrun::Stack
