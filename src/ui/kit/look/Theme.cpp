/*
 * Sets up the application-wide style, fonts, window icon and icon lookup, and switches between
 * light and dark. The palette is the only record of the appearance: setDark replaces it and isDark
 * reads it back, so there is no separate flag to keep in step.
 */
#include "ui/kit/look/Theme.h"

#include "ui/kit/look/AppIcon.h"
#include "ui/kit/look/Font.h"
#include "ui/kit/theme/Palettes.h"
#include "ui/kit/theme/Style.h"

#include <QApplication>
#include <QStandardPaths>
#include <QToolTip>

namespace kestrun::Theme {

namespace {

/// Under a bare window manager Qt knows of no icon theme, and would find no application's icon.
void completeIconTheme() {
    const auto folders = [](const char* name) {
        return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, name,
                                         QStandardPaths::LocateDirectory);
    };
    QStringList searchPaths = QIcon::themeSearchPaths() + folders("icons");
    // The located folders may already be among Qt's own search paths.
    searchPaths.removeDuplicates();
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() + folders("pixmaps"));
    QIcon::setFallbackThemeName("hicolor");
    // A theme that the desktop has named is kept. The bare fallback counts as none, since it is
    // already consulted through the fallback name.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") QIcon::setThemeName("Adwaita");
}

} // namespace

void install() {
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setFont(Font::scaled(TextStyle::callout));
    QToolTip::setFont(Font::scaled(TextStyle::subheadline));
    QApplication::setWindowIcon(appIcon());
    completeIconTheme();
}

bool isDark() {
    return Palettes::isDark(QApplication::palette());
}

void setDark(bool dark) {
    QApplication::setPalette(Palettes::own(dark));
}

} // namespace kestrun::Theme
