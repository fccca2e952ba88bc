#include "support/PrivateHome.h"
#include "ui/kit/input/EditMenu.h"
#include "ui/kit/look/Theme.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

/// The offscreen platform gives an opening menu the keyboard; on a real desktop its window keeps it.
class KeyboardKeeper final : public QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        const auto* shown = qobject_cast<QWidget*>(receiver);
        QWidget* holder = QApplication::activeWindow();
        if (holder && shown && shown->windowType() == Qt::Popup)
            QTimer::singleShot(0, holder, [holder] { holder->activateWindow(); });
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Nothing of the developer's own desktop may reach the tests, nor may they leave anything there.
    const kestrun::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("GTK_THEME");
    // The offscreen platform would complain of each window that is raised or shaped.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support")) print(type, context, message);
        });

    QApplication application(argc, argv);
    KeyboardKeeper keeper;
    application.installEventFilter(&keeper);
    kestrun::Theme::install();
    kestrun::EditMenu::install();
    return RUN_ALL_TESTS();
}
