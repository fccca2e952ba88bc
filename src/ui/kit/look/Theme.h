#pragma once

/// The one look of the program. Once installed, Qt's own controls (buttons, text fields, combo boxes, check
/// boxes, radio buttons, sliders, scroll bars, lists, menus, tooltips) need no styling; use no style sheets.
namespace kestrun::Theme {

/// Call once, after the `QApplication` exists and before the first window.
void install();

/// Follows the desktop's palette, and a `GTK_THEME` that names a dark theme.
bool isDark();

/// Replaces the desktop's palette by our own light or dark one.
void setDark(bool dark);

/// What a disabled control is drawn at.
inline constexpr double disabledOpacity = 0.5;

} // namespace kestrun::Theme
