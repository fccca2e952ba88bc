/*
 * Builds a window anew for each mix of theme and language, shows it, lets it settle and paints it
 * into a picture. Theme and language are set before the window is built, so that it is made under
 * both.
 */
#include "support/ui/Snapshot.h"

#include "support/ScopedLanguage.h"
#include "support/ui/Widgets.h"
#include "ui/kit/Conversions.h"
#include "ui/kit/look/Color.h"
#include "ui/kit/look/Theme.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace kestrun {

namespace {

/// The widget on a backdrop that shows its edges.
QPixmap picture(QWidget& widget) {
    constexpr int margin = 12;
    // The size is in device pixels: a widget of 100 by 50 at ratio 2 needs (100 + 24) * 2 by (50 +
    // 24) * 2, so 248 by 148.
    QPixmap canvas(widget.size().grownBy(QMargins() + margin) * widget.devicePixelRatio());
    canvas.setDevicePixelRatio(widget.devicePixelRatio());
    canvas.fill(Theme::isDark() ? 0x151c28 : 0xb9c6d8);
    QPainter painter(&canvas);
    if (!widget.testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(widget.rect().translated(margin, margin), Color::windowBackground.resolved());
    painter.drawPixmap(margin, margin, widget.grab());
    return canvas;
}

} // namespace

void snapshot(std::string_view name, const std::function<QWidget*()>& open) {
    const QString folder = qEnvironmentVariable("KESTRUN_SNAPSHOTS");
    // Light comes last and stays set afterwards.
    for (const bool isDark : {true, false}) {
        Theme::setDark(isDark);
        for (const auto language : {AppLanguage::japanese, AppLanguage::english}) {
            const ScopedLanguage scope(language);
            QWidget* widget = open();
            EXPECT_NE(widget, nullptr) << name;
            // EXPECT_NE doesn't end the function, so the null is skipped here.
            if (!widget) continue;
            widget->window()->show();
            Widgets::settle();
            const QPixmap shot = picture(*widget);
            // Comes after the painting, which is wanted even without a folder.
            if (folder.isEmpty()) continue;
            const QString file =
                QString("%1/%2-%3-%4.png").arg(folder, toQt(name), QL("ja", "en"), isDark ? "dark" : "light");
            EXPECT_TRUE(QDir().mkpath(folder) && shot.save(file)) << fromQt(file);
        }
    }
}

} // namespace kestrun
