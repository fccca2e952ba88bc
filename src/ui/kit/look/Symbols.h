#pragma once

#include "ui/kit/look/Color.h"

#include <QIcon>

#include <string_view>

class QPainter;

/// Single-colour pictures, known by names such as "gearshape". `SymbolTable.txt` lists them all; an unknown
/// name is logged and draws nothing.
namespace kestrun::Symbols {

/// Draws the symbol as a square of side `size`, centred in `box`. Beside text, use the font's size.
void paint(QPainter& painter, std::string_view name, const QRectF& box, double size, Color color);

/// For menus and buttons: sharp at any size, white while selected and dimmed while disabled.
QIcon icon(std::string_view name, Color color = Color::primary);

} // namespace kestrun::Symbols
