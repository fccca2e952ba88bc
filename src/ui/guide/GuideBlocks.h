#pragma once

#include "ui/kit/labels/Label.h"

class QLayout;

/// The small pieces that the manual, the welcome guide and the About window set their text with.
namespace kestrun::GuideBlocks {

/// A text that wraps.
Label* paragraph(std::string_view text, const QFont& font = Font::scaled(TextStyle::callout),
                 Color color = Color::primary);

/// One line: a symbol and a title in the same size and colour.
QLayout* symbolLabel(std::string_view symbol, std::string_view title, const QFont& font,
                     Color color = Color::primary);

/// A number on a disc.
QWidget* badge(int number, int diameter, const QFont& font, Color ink = Color::white,
               Color fill = Color::accent);

/// An entry of a list. The marker has a fixed size and stays level with the text's first line.
QLayout* listEntry(int spacing, QWidget* marker, Label* text);

/// A shortcut on a key cap; one that another program holds has the mark that Settings gives it. The mark
/// stands on the side `markAt`, away from the edge by which a column of chips is aligned.
QWidget* shortcutChip(std::string_view text, bool taken, Qt::Edge markAt = Qt::LeftEdge);

/// Which keys the modifier symbols stand for, as few keyboards have them printed on.
Label* modifierLegend();

/// The layout, with more room above it than its column gives.
QLayout* withSpaceAbove(int space, QLayout* layout);

} // namespace kestrun::GuideBlocks
