/*
 * Lays out and draws two stacked sections, favourites above workspaces, beside the card. Positions
 * are not stored: `rows` works them out from the current lists on each call, and both painting and
 * hit testing use it, so a click lands on the row that is seen. The second section moves down as
 * the first grows, and the panel's height follows from both.
 */
#include "ui/drag/palette/SideList.h"

#include "core/palette/DragPaletteLayout.h"
#include "ui/drag/TextLine.h"
#include "ui/drag/palette/PaletteStyle.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/look/Miniature.h"
#include "ui/kit/look/Symbols.h"

#include <QPainter>

namespace kestrun {
namespace {

constexpr Size cardSize = DragPaletteLayout::size;
constexpr std::size_t maxRows = 6;
constexpr double listWidth = 196;
constexpr double left = cardSize.width - 2;
constexpr double margin = 14;
constexpr double headerHeight = 22;
constexpr double sectionSpacing = 10;
// A row starts 2 inside the card's width and is 182 wide, so it ends 180 past the card. Of the
// list's 196 that leaves 16 free at the right.
constexpr Size rowSize{182, 24};
/// Halfway between the card's content and the list, so that the card's right-aligned hint keeps clear of it.
constexpr double dividerX =
    (DragPaletteLayout::footerRect.x + DragPaletteLayout::footerRect.width + left) / 2;

/// An empty section keeps one row's room for its placeholder.
double sectionHeight(std::size_t count) {
    // With no entries the height is 22 + 24 = 46, with three 22 + 72 = 94, and from six on it
    // stays at 22 + 144 = 166.
    return headerHeight + rowSize.height * static_cast<double>(std::clamp<std::size_t>(count, 1, maxRows));
}

void paintHeader(QPainter& painter, double y, std::string_view title) {
    TextLine(title, PaletteStyle::headerFont()).paint(painter, {left, y}, PaletteStyle::header());
}

void paintPlaceholder(QPainter& painter, double headerY, std::string_view text) {
    // The header takes 22, so the text starts 4 below the top of the empty row.
    TextLine(text, PaletteStyle::hintFont()).paint(painter, {left, headerY + 26}, PaletteStyle::secondary());
}

} // namespace

Size SideList::panelSize() const {
    // Never lower than the card. With both sections full, the second header is at 14 + 166 + 10 =
    // 190 and the height needed is 190 + 166 + 14 = 370.
    return {cardSize.width + listWidth,
            std::max(cardSize.height, workspacesHeaderY() + sectionHeight(workspaceNames.size()) + margin)};
}

std::optional<SideItem> SideList::sideItem(Point point) const {
    // Headers, placeholders and the gap between the sections belong to no row and give no item.
    for (const Row& row : rows())
        if (row.frame.contains(point)) return row.item;
    return std::nullopt;
}

void SideList::paint(QPainter& painter, std::optional<SideItem> hovered) const {
    const double top = DragPaletteLayout::dividerTop;
    painter.fillRect(QRectF(dividerX, top, 1, panelSize().height - margin - top),
                     PaletteStyle::divider().resolved());

    paintHeader(painter, margin, L("お気に入り", "Favorites"));
    if (favorites.empty())
        paintPlaceholder(painter, margin, L("配置パネルの ＋ で保存", "Save with + in the panel"));
    paintHeader(painter, workspacesHeaderY(), L("ワークスペース", "Workspaces"));
    if (workspaceNames.empty())
        paintPlaceholder(painter, workspacesHeaderY(), L("まだありません", "None yet"));

    for (const Row& row : rows()) {
        // An empty `hovered` equals no row's item, so nothing is highlighted then.
        if (row.item == hovered)
            Surface{.radius = 5, .fill = Color::accent.opacity(0.22)}.paint(painter, row.frame);
        paintRow(painter, row);
    }
}

double SideList::workspacesHeaderY() const {
    // With two favourites this is 14 + 70 + 10 = 94.
    return margin + sectionHeight(favorites.size()) + sectionSpacing;
}

std::vector<SideList::Row> SideList::rows() const {
    std::vector<Row> result;
    const auto addSection = [&](SideItem::Kind kind, std::size_t count, double headerY) {
        // Entries past the sixth get no row, so they can be neither seen nor hit. As the rows
        // start at the first entry, `i` is also the index in the full list.
        for (std::size_t i = 0; i < std::min(count, maxRows); ++i) {
            const double y = headerY + headerHeight + rowSize.height * static_cast<double>(i);
            result.push_back({{kind, i}, Rect::from({left, y}, rowSize)});
        }
    };
    addSection(SideItem::Kind::favorite, favorites.size(), margin);
    addSection(SideItem::Kind::workspace, workspaceNames.size(), workspacesHeaderY());
    return result;
}

void SideList::paintRow(QPainter& painter, const Row& row) const {
    const bool isFavorite = row.item.kind == SideItem::Kind::favorite;
    const Rect icon{row.frame.minX() + 4, row.frame.midY() - 8, 24, 16};
    if (isFavorite)
        Miniature(painter, icon).placement(favorites[row.item.index].placement);
    else
        Symbols::paint(painter, "rectangle.3.group", toQt(icon), 14, Color::accent);

    const auto& name = isFavorite ? favorites[row.item.index].name : workspaceNames[row.item.index];
    // The icon ends 28 into the row, which leaves 182 - 28 - 10 = 144 for the name. The text
    // starts 7 after the icon, so 3 stay free at the right.
    const auto text = TextLine(name, Font::system(14)).shortenedTo(row.frame.maxX() - icon.maxX() - 10);
    text.paint(painter, {icon.maxX() + 7, row.frame.midY() - text.size().height / 2},
               PaletteStyle::primary());
}

} // namespace kestrun
