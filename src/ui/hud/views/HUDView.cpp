/*
 * Lays out the body of the panel from three fixed-width parts. The left column has the window list
 * beside the place column, with the tile section and a line of key hints below; the saved items
 * stand to its right behind a vertical divider. Nothing here listens to the model: it is handed to
 * the sections when they are built.
 */
#include "ui/hud/views/HUDView.h"

#include "ui/hud/model/HUDModel.h"
#include "ui/hud/views/WindowList.h"
#include "ui/hud/views/place/PlaceColumn.h"
#include "ui/hud/views/saved/SavedSection.h"
#include "ui/hud/views/tile/TileSection.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Divider.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {
namespace {

constexpr int spacing = 9;

Label* caption(std::string_view text) {
    return new Label(text, TextStyle::caption, Color::secondary);
}

QWidget* listColumn(HUDModel& model) {
    auto* header = caption(L("この画面のウインドウ（上が手前）", "Windows on this display (front first)"));
    auto* column = Stack::widget(Stack::column(6, {header, new WindowList(model), Stack::spacer()}));
    column->setFixedWidth(286);
    return column;
}

QWidget* leftColumn(HUDModel& model) {
    auto* keyHints = caption(L(
        "↑ ↓ 選択　⌥↑↓・ドラッグ 重なり順　⌘クリック 複数選択　Return 前面へ　上の帯で移動　Esc 閉じる",
        "↑ ↓ Select   ⌥↑↓ / drag Stacking   ⌘ click Multi-select   Return Raise   Top bar Move   Esc Close"));
    auto* upper = Stack::row(16, {listColumn(model), {new PlaceColumn(model), 1}});
    auto* column = Stack::widget(
        Stack::column(spacing, {new Divider, upper, new Divider, new TileSection(model), keyHints}));
    // The list takes 286 of this and the gap beside it 16, which leaves the place column at most
    // 380.
    column->setFixedWidth(682);
    return column;
}

} // namespace

HUDView::HUDView(HUDModel& model, const AppInfo& appInfo) {
    auto* saved = new SavedSection(model, appInfo);
    saved->setFixedWidth(300);
    setLayout(Stack::row(14, {leftColumn(model), new Divider(Qt::Vertical), saved}));
}

} // namespace kestrun
