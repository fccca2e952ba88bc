/*
 * Makes the labels, badges, list entries and key chips from which the guide's pages are put
 * together. The functions keep no state between calls, and the caller places what they return in a
 * layout of its own.
 */
#include "ui/guide/GuideBlocks.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/PlainText.h"
#include "ui/kit/labels/KeyChip.h"
#include "ui/kit/labels/SymbolView.h"
#include "ui/kit/labels/TakenMark.h"
#include "ui/kit/layout/Card.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun::GuideBlocks {

Label* paragraph(std::string_view text, const QFont& font, Color color) {
    auto* label = new Label(text, font, color, Label::Overflow::wrap);
    label->setLineSpacing(2);
    return label;
}

QLayout* symbolLabel(std::string_view symbol, std::string_view title, const QFont& font, Color color) {
    // pixelSize() is -1 for a font that was set in points, so `font` has to be one sized in
    // pixels.
    return Stack::row(6,
                      {new SymbolView(symbol, font.pixelSize(), color), {new Label(title, font, color), 1}});
}

QWidget* badge(int number, int diameter, const QFont& font, Color ink, Color fill) {
    auto* digit = new Label(std::to_string(number), font, ink);
    digit->setAlignment(Qt::AlignHCenter);
    auto* disc = new Card({Surface::capsule, fill}, Stack::row(0, {digit}));
    disc->setFixedSize(diameter, diameter);
    return disc;
}

QLayout* listEntry(int spacing, QWidget* marker, Label* text) {
    const int lineHeight = text->fontMetrics().height();
    // The taller of marker and text line sets the height, and half the difference goes above the
    // text: beside a badge of 20, a line of 16 moves down by 2. A marker lower than the line is
    // stretched to the line's height instead.
    const int height = std::max(marker->minimumHeight(), lineHeight);
    marker->setFixedHeight(height);
    text->setContentsMargins(0, (height - lineHeight) / 2, 0, 0);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return Stack::row(spacing, {{marker, 0, Qt::AlignTop}, {text, 1}});
}

QWidget* shortcutChip(std::string_view text, bool taken, Qt::Edge markAt) {
    auto* chip = new KeyChip(text);
    if (!taken) return chip;
    setHelp(chip, TakenMark::explanation());
    // The mark is only a picture, so the accessible name carries its meaning: the shortcut, then
    // the explanation in brackets.
    chip->setAccessibleName(toQt(concat(text, L("（", " ("), TakenMark::explanation(), L("）", ")"))));
    auto* row = Stack::row(4, {chip});
    row->insertWidget(markAt == Qt::LeftEdge ? 0 : 1, new TakenMark());
    auto* marked = Stack::widget(row);
    // Keeps chip and mark at their own size, so a wider row doesn't pull them apart.
    marked->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return marked;
}

Label* modifierLegend() {
    return paragraph(L("⌃ は Ctrl、⌥ は Alt、⇧ は Shift、⌘ は Super キーです。",
                       "⌃ is Ctrl, ⌥ is Alt, ⇧ is Shift and ⌘ is the Super key."),
                     Font::scaled(TextStyle::subheadline), Color::secondary);
}

QLayout* withSpaceAbove(int space, QLayout* layout) {
    // Sets all four margins, so those the layout had before are lost.
    layout->setContentsMargins(0, space, 0, 0);
    return layout;
}

} // namespace kestrun::GuideBlocks
