/*
 * Measures and paints one menu row at a time. `itemSize` and `paintItem` rely on the same
 * constants and on `titleIndent`, so a change to the layout must reach both or titles will run
 * into their neighbours. An item's text holds the title and, after a tab, the shortcut; the two
 * are split wherever they are needed.
 */
#include "ui/kit/theme/MenuLook.h"

#include "ui/kit/theme/ControlLook.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace kestrun::MenuLook {

namespace {

constexpr int rowHeight = 26;
constexpr int separatorHeight = 9;
constexpr int margin = 4;
constexpr int padding = 8;
constexpr int iconSide = 16;
constexpr int markColumn = 24;
constexpr int arrowColumn = 16;
constexpr int shortcutGap = 24;
/// A longer title, such as a window's, is cut short.
constexpr int widestTitle = 560;
constexpr int textFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic;
constexpr const char* destructiveProperty = "destructive";

/// Qt doesn't tell a style which action it is painting, only where.
bool isDestructive(const QStyleOptionMenuItem& item, const QWidget* owner) {
    // An owner that is null or not a menu yields no action, so its rows count as harmless. The
    // lookup needs `item.rect` in the menu's own coordinates.
    const auto* menu = qobject_cast<const QMenu*>(owner);
    const QAction* action = menu ? menu->actionAt(item.rect.center()) : nullptr;
    return action && action->property(destructiveProperty).toBool();
}

bool hasCheckAndIcon(const QStyleOptionMenuItem& item) {
    return item.checkType != QStyleOptionMenuItem::NotCheckable && !item.icon.isNull();
}

/// Check marks and icons share one column, which a menu with neither does without. An item that may have both
/// takes a second one.
int titleIndent(const QStyleOptionMenuItem& item) {
    // That makes 48 for an item with both, 24 if the menu has check marks or icons at all, and 0
    // otherwise. The middle case looks at the whole menu, which keeps the titles of unmarked rows
    // in line.
    if (hasCheckAndIcon(item)) return 2 * markColumn;
    return item.menuHasCheckableItems || item.maxIconWidth > 0 ? markColumn : 0;
}

QString titleText(const QStyleOptionMenuItem& item) {
    return item.text.section('\t', 0, 0);
}

void paintMark(QPainter& painter, const QStyleOptionMenuItem& item, const QRect& box, bool isSelected) {
    if (item.checked)
        ControlLook::paintCheckMark(painter, QRectF(box).center(),
                                    isSelected ? Color::white : Color::primary);
    // A null icon paints nothing. With a check mark in the first column, the icon moves 24 to the
    // right into the second.
    item.icon.paint(&painter, box.translated(hasCheckAndIcon(item) ? markColumn : 0, 0), Qt::AlignCenter,
                    isSelected ? QIcon::Selected : QIcon::Normal);
}

} // namespace

// 4 + 8 + 24 = 36, the same sum that `paintItem` reaches step by step.
const int checkableTitleOffset = margin + padding + markColumn;

void markDestructive(QAction& action) {
    action.setProperty(destructiveProperty, true);
}

QSize itemSize(const QStyleOptionMenuItem& item) {
    if (item.menuItemType == QStyleOptionMenuItem::Separator) return {2 * margin, separatorHeight};
    // A title 100 wide with a shortcut, in a menu with check marks, gives 24 + 24 + 100 + 24 + 16
    // = 188. The shortcut's own width is missing on purpose: `QMenu` adds the widest one to the
    // column itself.
    const int title = std::min(QFontMetrics(item.font).size(textFlags, titleText(item)).width(), widestTitle);
    const int gap = item.text.contains('\t') ? shortcutGap : 0;
    return {2 * (margin + padding) + titleIndent(item) + title + gap + arrowColumn, rowHeight};
}

void paintItem(QPainter& painter, const QStyleOptionMenuItem& item, const QWidget* owner) {
    const QRect row = item.rect.adjusted(margin, 0, -margin, 0);
    QRect content = row.adjusted(padding, 0, -padding, 0);
    // The highlight leaves the margins free, so the background has to cover the full rectangle
    // first.
    painter.fillRect(item.rect, Color::windowBackground.resolved());
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(content.x(), content.center().y(), content.width(), 1, Color::separator.resolved());
        return;
    }
    // Both flags are needed, so a disabled row under the pointer isn't highlighted.
    const bool isSelected = item.state.testFlags(QStyle::State_Selected | QStyle::State_Enabled);
    const bool destroys = isDestructive(item, owner);
    if (isSelected) Surface{5, destroys ? Color::red : Color::accent}.paint(painter, row);
    paintMark(painter, item, {content.x(), row.y() + (row.height() - iconSide) / 2, iconSide, iconSide},
              isSelected);
    content.adjust(titleIndent(item), 0, 0, 0);

    const Color detail = isSelected ? Color::white : Color::secondary;
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        ControlLook::paintChevron(painter, {content.right() - 2.0, QRectF(row).center().y()}, Qt::RightArrow,
                                  detail);
    painter.setFont(item.font);
    painter.setPen(detail.resolved());
    // Everything after the first tab; without a tab this is empty and draws nothing.
    painter.drawText(content, textFlags | Qt::AlignRight, item.text.section('\t', 1));
    const Color ink = destroys ? Color::red : Color::primary;
    painter.setPen((isSelected ? Color::white : ink).resolved());
    // Cutting in the middle keeps both ends of a long title readable. The flag leaves the
    // ampersand of a mnemonic out of the measured width, and `textFlags` then hides it.
    painter.drawText(content, textFlags,
                     painter.fontMetrics().elidedText(titleText(item), Qt::ElideMiddle, widestTitle,
                                                      Qt::TextShowMnemonic));
}

} // namespace kestrun::MenuLook
