#pragma once

#include <QPalette>

namespace kestrun::Palettes {

/// Our own colours, for a desktop that has none to offer.
QPalette own(bool dark);

bool isDark(const QPalette& palette);

/// The palette to use on a desktop that offers `desktop` and names `gtkTheme` in its environment.
QPalette chosen(const QPalette& desktop, const QString& gtkTheme);

} // namespace kestrun::Palettes
