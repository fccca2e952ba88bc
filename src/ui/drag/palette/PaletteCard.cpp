/*
 * Paints the card in layers: background, headers, preset tiles, divider, mini grid and footer.
 * Everything is read from the session and laid out by fixed positions in the layout, so painting
 * changes no state and can be repeated at will. The session's selection ties the parts together: a
 * grid range is drawn over the cells, and the footer names the choice beside a hint. Click mode
 * swaps the grid's heading for counters with buttons and changes the hints.
 */
#include "ui/drag/palette/PaletteCard.h"

#include "core/text/Concat.h"
#include "ui/drag/Pill.h"
#include "ui/drag/palette/GridStep.h"
#include "ui/drag/palette/PaletteStyle.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/look/Miniature.h"

#include <QPainter>

namespace kestrun {
namespace {

using Layout = DragPaletteLayout;
using PaletteStyle::ink;

// Used for the cells and for the range over them; with different gaps the range would not line up
// with the cells it covers.
constexpr double miniGridGap = 2.5;
constexpr Pill::Style rangePill{.fontSize = 13, .weight = QFont::DemiBold, .padding = {7, 2}, .opacity = 0.6};

/// Denser than the other panels, as it lies over whatever is being dragged.
QColor cardFill(Backdrop backdrop) {
    // The card keeps 0.8 of the panels' transparency. A panel opacity of 0.5 gives 1 - 0.8 × 0.5 =
    // 0.6, while 1 stays 1.
    constexpr double shareOfPanels = 0.8;
    const double opacity = 1 - shareOfPanels * (1 - PanelBackgroundView::opacity(backdrop));
    const float grey = Theme::isDark() ? 0.14F : 0.98F;
    return QColor::fromRgbF(grey, grey, grey, static_cast<float>(opacity));
}

TextLine headerText(std::string_view text) {
    return {text, PaletteStyle::headerFont()};
}

void paintGridButton(QPainter& painter, const GridControl::Button& button, std::string_view sign,
                     GridSize grid) {
    // A step that leaves the grid as it is has reached a limit, so its button is drawn faint.
    const bool enabled = stepped(grid, button.step) != grid;
    Surface{.radius = 4, .fill = enabled ? ink(0.08, 0.12) : ink(0.03, 0.04)}.paint(painter, button.frame);
    headerText(sign).paintCentered(painter, button.frame, enabled ? ink(1, 1) : ink(0.35, 0.35));
}

void paintGridControls(QPainter& painter, GridSize grid) {
    // Set full width, the kana would run into the label of the first counter.
    QFont titleFont = PaletteStyle::headerFont();
    if (Localization::current() == ResolvedLanguage::japanese)
        titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -2);
    TextLine(L("グリッド", "Grid"), titleFont)
        .paint(painter, Layout::gridHeaderOrigin, PaletteStyle::header());

    // Both counters go through here, and each button gets the whole grid, since `stepped` needs
    // both dimensions to tell whether a step would change anything.
    const auto paintCounter = [&](const GridControl& control, std::string_view label, std::int64_t count) {
        headerText(label).paintCentered(painter, control.label, PaletteStyle::header());
        headerText(concat(count)).paintCentered(painter, control.value, PaletteStyle::header());
        paintGridButton(painter, control.fewer, "−", grid);
        paintGridButton(painter, control.more, "+", grid);
    };
    const auto [columns, rows] = gridControlLayout();
    paintCounter(columns, L("横", "W"), grid.cols);
    paintCounter(rows, L("縦", "H"), grid.rows);
}

void paintPresetTile(QPainter& painter, const Layout::PresetItem& item, bool isHovered) {
    const Surface hovered{6, Color::accent.opacity(0.24), Color::accent, 1.5};
    const Surface resting{6, ink(0.045, 0.06), ink(0.1, 0.12)};
    (isHovered ? hovered : resting).paint(painter, item.frame);

    // The small screen lies 7 in from the tile's sides and 5 from its top and bottom.
    const Rect screen = fromQt(toQt(item.frame).adjusted(7, 5, -7, -5));
    Surface{.radius = 2.5, .border = ink(0.25, 0.28)}.paint(painter, screen.insetBy(-0.5));

    const Rect inner = screen.insetBy(1.5);
    // The preset's figure is given in fractions of the screen. With an inner width of 40, x = 0.5
    // and width = 0.5 start the figure 20 in and make it 20 wide. The minimum of 2 keeps a very
    // thin figure visible.
    const Rect& unit = item.preset.figureRect;
    const Rect figure{inner.x + unit.x * inner.width, inner.y + unit.y * inner.height,
                      std::max(unit.width * inner.width, 2.0), std::max(unit.height * inner.height, 2.0)};
    Surface{.radius = 1.5, .fill = Color::accent.opacity(isHovered ? 1 : 0.72)}.paint(painter, figure);
}

void paintRange(QPainter& painter, const GridSlot& range) {
    const Rect frame = range.rect(Layout::gridArea, miniGridGap);
    Surface{4, Color::accent.opacity(0.32), Color::accent, 2}.paint(painter, frame.insetBy(-1));

    const Pill pill(concat(range.span().cols, " × ", range.span().rows), frame.center(), rangePill);
    // The size label is left out where the range is too small for it. It may stick out by 2 in
    // width but needs 2 to spare in height: a pill of 50 by 20 needs a range of at least 48 by 22.
    if (frame.width >= pill.frame().width - 2 && frame.height >= pill.frame().height + 2) pill.paint(painter);
}

} // namespace

void PaletteCard::paint(QPainter& painter) const {
    // The background comes first, as it fills the whole card and would cover whatever was painted
    // before it.
    paintBackground(painter);
    paintHeaders(painter);
    for (std::size_t i = 0; i < session.layout.presetItems.size(); ++i)
        paintPresetTile(painter, session.layout.presetItems[i], session.hoveredPresetIndex == i);
    painter.fillRect(
        QRectF(Layout::dividerX, Layout::dividerTop, 1, Layout::dividerBottom - Layout::dividerTop),
        PaletteStyle::divider().resolved());
    paintMiniGrid(painter);
    paintFooter(painter);
}

std::string PaletteCard::footerLabel() const {
    const auto selection = session.selection();
    if (!selection) return {};
    // Without a placement size the choice is still named, just without its measurements. Fractions
    // are cut off, not rounded: 640.9 shows as 640.
    if (!placementSize) return selection->label();
    return concat(selection->label(), "  ·  ", static_cast<std::int64_t>(placementSize->width), "×",
                  static_cast<std::int64_t>(placementSize->height), " pt");
}

std::string PaletteCard::footerHint() const {
    // The order of the tests matters. The drag palette has one hint whatever is chosen, and a
    // locked anchor counts only once there is a selection.
    if (!clickMode) return L("離すとパレットが残り、クリックで配置", "Release to keep palette, then click");
    if (!session.selection())
        return L("配置先をクリック  ·  余白をドラッグで移動  ·  Esc で閉じる",
                 "Click a layout  ·  Drag margin to move  ·  Esc to close");
    if (session.anchorLocked) return L("離して配置", "Release to place");
    return L("クリックで配置  ·  ドラッグで範囲", "Click to place  ·  Drag for range");
}

void PaletteCard::paintBackground(QPainter& painter) const {
    // The one place where the extra room counts; the contents keep their fixed positions.
    const QRectF card(0, 0, Layout::size.width + cardExtra.width, Layout::size.height + cardExtra.height);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cardFill(backdrop));
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);
    // Without a compositor there is no shadow, and only the border sets the card off from a window like it.
    const bool isFlat = backdrop == Backdrop::none;
    Surface{.radius = cornerRadius, .border = isFlat ? ink(0.4, 0.35) : ink(0.12, 0.16)}.paint(painter, card);
}

void PaletteCard::paintHeaders(QPainter& painter) const {
    const GridSize grid = session.layout.grid;
    headerText(L("定番配置", "Presets")).paint(painter, Layout::presetHeaderOrigin, PaletteStyle::header());
    // The counters already show the columns and rows, so the heading with the size in it is drawn
    // only for the drag palette.
    if (clickMode) return paintGridControls(painter, grid);
    headerText(concat(L("自由グリッド（", "Custom Grid ("), grid.cols, "×", grid.rows, L("）", ")")))
        .paint(painter, Layout::gridHeaderOrigin, PaletteStyle::header());
}

void PaletteCard::paintMiniGrid(QPainter& painter) const {
    Miniature(painter, Layout::gridArea)
        .cells(session.layout.grid, miniGridGap, {3, ink(0.05, 0.07), ink(0.16, 0.2), 0.8});
    const auto selection = session.selection();
    if (!selection) return;
    // Only a range of grid cells is marked here. Any other kind of selection leaves the cells
    // plain.
    if (const auto* range = std::get_if<GridSlot>(&selection->value)) paintRange(painter, *range);
}

void PaletteCard::paintFooter(QPainter& painter) const {
    const Rect& footer = Layout::footerRect;
    const TextLine hint(footerHint(), PaletteStyle::hintFont());
    // With nothing chosen the hint has the footer to itself and is centred. Otherwise it moves to
    // the right edge to make room for the label.
    if (!session.selection()) return hint.paintCentered(painter, footer, PaletteStyle::secondary());

    // A dot of 7 by 7, raised by half its height to sit on the footer's middle line. The label
    // starts at 14, which leaves a gap of 7 after the dot.
    Surface{.radius = Surface::capsule, .fill = Color::accent}.paint(
        painter, Rect{footer.minX(), footer.midY() - 3.5, 7, 7});
    const TextLine label(footerLabel(), Font::system(14, QFont::DemiBold));
    label.paint(painter, {footer.minX() + 14, footer.midY() - label.size().height / 2},
                PaletteStyle::primary());
    hint.paint(painter, {footer.maxX() - hint.size().width, footer.midY() - hint.size().height / 2},
               PaletteStyle::secondary());
}

} // namespace kestrun
