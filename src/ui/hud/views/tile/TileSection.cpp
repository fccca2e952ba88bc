/*
 * Lays out three tiling cards with the range and undo buttons below them, and keeps the cards'
 * detail lines current. The cards and buttons deal with the model by themselves through their
 * keys; this section adds just the texts that depend on the selection and on the list of eligible
 * windows.
 */
#include "ui/hud/views/tile/TileSection.h"

#include "core/text/Concat.h"
#include "core/text/Pieces.h"
#include "ui/hud/model/HUDModel.h"
#include "ui/hud/views/ActionButton.h"
#include "ui/hud/views/tile/TileCard.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {
namespace {

// The Japanese text has a counter word and the English one is the bare number: 3 gives "3 枚" or
// "3".
std::string windowCount(std::size_t count) {
    return concat(count, L(" 枚", ""));
}

// The buttons have no parent yet; they get one when the constructor sets the layout that this row
// is part of.
QLayout* rangeAndUndo(HUDModel& model) {
    auto* range = new ActionButton(model, HUDKey::tileRange,
                                   L("範囲を選んで並べる…  R", "Choose an area and tile…  R"));
    range->setSymbol("rectangle.dashed");
    setHelp(range, L("画面の上で範囲をなぞり、選んだアプリのウインドウをその中に並べる",
                     "Drag an area on screen and tile the selected apps' windows inside it"));
    auto* undo = new ActionButton(model, HUDKey::undo, L("元に戻す  9", "Undo  9"));
    undo->setSymbol("arrow.uturn.backward");
    return Stack::row(8, {range, Stack::spacer(), undo});
}

} // namespace

TileSection::TileSection(HUDModel& model) {
    auto* selection = new TileCard(model, TileCard::Kind::selection, HUDKey::tileSelected,
                                   L("選んだウインドウ", "Selected windows"));
    setHelp(selection, L("一覧で選んだウインドウだけを、この画面に並べる",
                         "Tile only the windows selected in the list"));
    auto* screen =
        new TileCard(model, TileCard::Kind::screen, HUDKey::tileList, L("この画面の全部", "Everything here"));
    setHelp(screen, L("一覧にあるこの画面のウインドウを、一覧の順にすべて並べる（T でも同じ）",
                      "Tile every window in the list, in list order (T does the same)"));
    // This is the one card with a note, since it also takes windows from other displays.
    auto* apps =
        new TileCard(model, TileCard::Kind::app, HUDKey::tileApps, L("選んだアプリ", "Selected apps"),
                     L("ほかの画面からも集める", "Gathers from other displays"));
    setHelp(apps, L("選んだウインドウのアプリのウインドウを、ほかの画面からも集めて並べる",
                    "Gather the selected windows' apps from every display and tile them"));

    auto* title = new Label(L("まとめて並べる", "Tile together"),
                            Font::scaled(TextStyle::subheadline, QFont::DemiBold));
    setLayout(Stack::column(
        8, {title, Stack::row(8, {{selection, 1}, {screen, 1}, {apps, 1}}), rangeAndUndo(model)}));

    // The cards are captured by pointer; the layout set above has made them children of this
    // section.
    changes_ = model.changed.follow([&model, selection, screen, apps] {
        const auto count = static_cast<std::size_t>(model.selectedCount());
        const auto advice = L("一覧で選ぶと使えます", "Select in the list");
        // With nothing selected, this card and the one for apps show the same advice in place of a
        // detail.
        selection->setDetail(count > 0 ? windowCount(count) : advice);
        // This count does not depend on the selection, so it is shown even when it is 0.
        screen->setDetail(windowCount(model.eligible().size()));
        // Two selected apps A and B read "A・B" in Japanese and "A, B" in English.
        apps->setDetail(count > 0 ? joined(model.selectedAppNames(), L("・", ", ")) : advice);
    });
}

} // namespace kestrun
