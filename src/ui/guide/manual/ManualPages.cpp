/*
 * Builds the manual's pages from the pieces in GuideBlocks. start() fetches its rows from
 * ManualContent itself, while topic() is given its text ready-made and only arranges it. Both end
 * in page(), which sets the distance between the blocks. A click on a recommendation goes back to
 * the caller through `open`, with the section to show; nothing here switches pages.
 */
#include "ui/guide/manual/ManualPages.h"

#include "ui/guide/GuideBlocks.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/controls/Clickable.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun::ManualPages {

using namespace GuideBlocks;

namespace {

QFont semibold(TextStyle style) {
    return Font::scaled(style, QFont::DemiBold);
}

QWidget* page(const std::vector<Stack::Item>& blocks) {
    // The spacer takes the spare height, so the blocks of a short page stay together at the top
    // and aren't spread over the window.
    return Stack::widget(Stack::column(0, {Stack::column(14, blocks), Stack::spacer()}), {0, 0, 6, 0});
}

QLayout* heading(std::string_view symbol, std::string_view title) {
    return withSpaceAbove(4, symbolLabel(symbol, title, semibold(TextStyle::subheadline)));
}

Label* secondary(std::string_view text) {
    return paragraph(text, Font::scaled(TextStyle::callout), Color::secondary);
}

QWidget* recommendationRow(const ManualRecommendation& item, std::function<void()> action) {
    auto* target = Stack::widget(symbolLabel(systemImage(item.section), titleOf(item.section),
                                             semibold(TextStyle::callout), Color::accent));
    // The same width in each row makes the arrows and the section titles line up, however long the
    // situation beside them is.
    target->setFixedWidth(204);

    auto* row = new Clickable(std::move(action));
    row->setLayout(Stack::row(10, {{paragraph(item.situation), 1},
                                   Stack::space(8),
                                   new SymbolView("arrow.right", 12, Color::secondary),
                                   target}));
    row->setContentsMargins(10, 7, 10, 7);
    row->setSurfaces({8, Color::primary.opacity(0.04)}, {8, Color::primary.opacity(0.09)});
    // The row is one click target made of several labels, so it needs a name of its own.
    row->setAccessibleName(toQt(item.situation));
    return row;
}

QLayout* quickStartList(const ManualKeys& keys) {
    auto* list = Stack::column(8);
    // The numbers aren't part of the data but count the rows, so reordering the entries in
    // ManualProse renumbers the list by itself.
    for (int number = 1; const auto& [text, shortcut, taken] : ManualContent::quickStart(keys))
        list->addLayout(Stack::row(10, {badge(number++, 22, Font::scaled(TextStyle::callout, QFont::Bold)),
                                        {paragraph(text), 1},
                                        Stack::space(8),
                                        shortcutChip(shortcut, taken)}));
    list->addWidget(modifierLegend());
    return list;
}

QLayout* header(ManualSection section, std::string_view lead) {
    auto* symbol = new SymbolView(systemImage(section), 26, Color::white);
    auto* tile = new Card({10, Color::accent}, Stack::row(0, {{symbol, 0, Qt::AlignCenter}}));
    // The symbol of 26, centred in a tile of 44, has 9 left on each side.
    tile->setFixedSize(44, 44);
    auto* title = new Label(titleOf(section), semibold(TextStyle::title3));
    return Stack::row(12, {tile, {Stack::column(3, {title, secondary(lead)}), 1}});
}

QWidget* usesCard(const std::vector<std::string>& uses) {
    auto* list = Stack::column(6, {symbolLabel("lightbulb", L("こんなときにおすすめ", "Great for"),
                                               semibold(TextStyle::subheadline), Color::accent)});
    for (const auto& use : uses)
        list->addLayout(listEntry(6, new SymbolView("checkmark", 13, Color::accent), paragraph(use)));
    // QMargins() is zero on all sides, so the sum pads the card by 12 all round.
    return new Card({10, Color::accent.opacity(0.1)}, list, QMargins() + 12);
}

QLayout* stepList(const std::vector<std::string>& steps) {
    const QFont font = Font::scaled(TextStyle::caption, QFont::Bold);
    auto* list = Stack::column(8);
    // badge() fixes its size at 20, and listEntry() reads that height to set the number level with
    // the step's first line.
    for (int number = 1; const auto& step : steps)
        list->addLayout(listEntry(10, badge(number++, 20, font), paragraph(step)));
    return list;
}

QLayout* keyList(const std::vector<ManualKeyRow>& keys) {
    auto* list = Stack::column(2);
    for (const auto& [label, shortcut, taken] : keys) {
        auto* row = Stack::row(8, {{new Label(label, TextStyle::callout), 1}, shortcutChip(shortcut, taken)});
        list->addWidget(new Card({6, Color::primary.opacity(0.04)}, row, {8, 4, 8, 4}));
    }
    return Stack::column(6, {list, modifierLegend()});
}

QLayout* tipList(const std::vector<std::string>& tips) {
    auto* list = Stack::column(6);
    for (const auto& tip : tips)
        list->addLayout(listEntry(6, new Label("・", TextStyle::callout, Color::secondary), paragraph(tip)));
    return list;
}

} // namespace

QWidget* start(const ManualKeys& keys, const std::function<void(ManualSection)>& open) {
    auto* recommendations = Stack::column(6);
    // bind_front() stores copies of `open` and the section, so a row can still be clicked after
    // start() has returned and the reference is gone.
    for (const auto& item : ManualContent::recommendations())
        recommendations->addWidget(recommendationRow(item, std::bind_front(open, item.section)));

    return page({paragraph(L("Kestrun は、ウインドウを画面にきれいに並べるアプリです。",
                             "Kestrun arranges your windows neatly on screen."),
                           semibold(TextStyle::title3)),
                 secondary(L("やりたいことから、合う機能を選んでください。クリックすると説明を開きます。",
                             "Find what you want to do and click it to read how.")),
                 recommendations, heading("1.circle", L("まずはこの 3 つ", "Try these three first")),
                 quickStartList(keys)});
}

QWidget* topic(ManualSection section, const ManualTopic& topic) {
    std::vector<Stack::Item> blocks{header(section, topic.lead), usesCard(topic.uses),
                                    heading("list.number", L("使い方", "How to use")), stepList(topic.steps)};
    // Without keys the heading is left out as well, and the tips follow the steps directly. The
    // drag topic, which has none, comes to 6 blocks; the panel topic has a key and comes to 8.
    if (!topic.keys.empty())
        blocks.insert(blocks.end(), {heading("keyboard", L("キー", "Keys")), keyList(topic.keys)});
    blocks.insert(blocks.end(), {heading("sparkle", L("コツ", "Tips")), tipList(topic.tips)});
    return page(blocks);
}

} // namespace kestrun::ManualPages
