/*
 * Decides between the desktop's palette and one of our own, which `own` builds from a table of
 * light and dark colours. `chosen` makes the decision and leans on `isDark` to keep the desktop's
 * brightness.
 */
#include "ui/kit/theme/Palettes.h"

namespace kestrun::Palettes {

namespace {

// The colours have no alpha byte; `QColor` ignores it in a `QRgb` and makes them opaque.
struct Entry {
    QPalette::ColorRole role;
    QRgb light;
    QRgb dark;
};

constexpr Entry entries[] = {
    {QPalette::Window, 0xf5f5f7, 0x28292d},          {QPalette::Base, 0xffffff, 0x1e1f22},
    {QPalette::AlternateBase, 0xf5f5f7, 0x28292d},   {QPalette::Button, 0xffffff, 0x46474d},
    {QPalette::Highlight, 0x1f6fe5, 0x3d87f5},       {QPalette::Link, 0x1f6fe5, 0x6aa6ff},
    {QPalette::HighlightedText, 0xffffff, 0xffffff}, {QPalette::ToolTipBase, 0xffffff, 0x1e1f22},
    {QPalette::PlaceholderText, 0x94959b, 0x7d7e85},
};

/// What Qt highlights with when the desktop has told it nothing.
constexpr QColor fallbackHighlight(48, 140, 198);

} // namespace

QPalette own(bool dark) {
    // Qt derives the roles that the table leaves out from this one colour.
    QPalette palette(QColor(dark ? 0x28292d : 0xf5f5f7));
    for (const Entry& entry : entries) palette.setColor(entry.role, dark ? entry.dark : entry.light);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, dark ? 0xececf0 : 0x1d1e22);
        // Has to follow the line above, which sets the role in all groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, 0x898a8e);
    }
    return palette;
}

bool isDark(const QPalette& palette) {
    // Our dark palette compares a window of about 42 with a text of 238.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette chosen(const QPalette& desktop, const QString& gtkTheme) {
    // A desktop that is already dark falls through and may keep its own colours.
    if (gtkTheme.contains("dark", Qt::CaseInsensitive) && !isDark(desktop)) return own(true);
    const bool isFallback = desktop.color(QPalette::Active, QPalette::Highlight) == fallbackHighlight;
    return isFallback ? own(isDark(desktop)) : desktop;
}

} // namespace kestrun::Palettes
