/*
 * Runs the application inside the benchmark's own process, on a private desktop, so that its paint
 * events can be counted and its heap read. `Running` holds the desktop, the Qt application and the
 * delegate for one benchmark. Two of the benchmarks time an action until a paint event has passed
 * the counter and set it against a window that only fills itself; the third repeats actions and
 * compares the heap before and after. No other thread turns Qt's event loop, so a step whose
 * effects must be handled needs settle() or untilPainted() around it.
 */
#include "Benchmarks.h"
#include "Measure.h"
#include "Stage.h"
#include "app/AppDelegate.h"
#include "core/settings/SettingsFile.h"
#include "core/shortcuts/KeyCode.h"
#include "core/text/Concat.h"
#include "platform/HotKeys.h"
#include "platform/Log.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/KestrunProcess.h"
#include "ui/drag/overlay/GridOverlay.h"
#include "ui/kit/look/Theme.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTimer>

#include <malloc.h>

namespace kestrun::bench {
namespace {

/// Counts the times that our windows are painted.
class PaintCounter final : public QObject {
public:
    int paints = 0;

private:
    // As a filter on the application object this sees the events of every widget, the plain
    // windows included, so one counter serves both sides of a comparison. Returning false lets the
    // event go on to its receiver.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

/// A frameless window that only fills itself.
class PlainWindow final : public QWidget {
public:
    explicit PlainWindow(Qt::WindowFlags flags)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | flags) {
        // Also keeps Qt from filling the background by itself, which leaves the one fillRect() as
        // all that the widget paints.
        setAttribute(Qt::WA_TranslucentBackground);
    }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 90, 200, 128)); }
};

/// The application as main() makes it, on a private desktop.
class Running {
public:
    // The windows and the settings file are there before the delegate launches, and the filter is
    // installed before it can paint anything.
    explicit Running(int windowCount) {
        openWindows(desktop, windowCount);
        desktop.home().write(KestrunProcess::dataFolder / "settings.json",
                             SettingsFile::encode(KestrunProcess::usualSettings()));
        Theme::install();
        application_.installEventFilter(&counter);
        delegate.emplace(platform, BundleInfo{}, [] {});
        delegate->applicationDidFinishLaunching();
        settle();
    }

    // The delegate goes while the application, the platform and the desktop still stand. Settling
    // then handles the events that its end has left in the queue, before the members are destroyed
    // in reverse order.
    ~Running() {
        delegate.reset();
        settle();
    }

    // Waits in a nested event loop, not in a sleep, so that timers, X events and repaints are
    // handled meanwhile. With 0 it lasts only until the loop first gets to the timer.
    static void settle(int milliseconds = 60) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    /// From the start of `action` until what it caused to be painted has reached the X server.
    double untilPainted(const Action& action) {
        return millisecondsFor([&] {
            // Taken before the action, so that a paint during the action itself counts too. A
            // paint still pending from earlier would end the wait too soon, which is why callers
            // settle first.
            const int before = counter.paints;
            action();
            while (counter.paints == before) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCursor::pos(); // A round trip on Qt's connection.
        });
    }

    // Declared first, so that it stands before QApplication connects to a display and outlasts
    // everything that uses it.
    Desktop desktop;

private:
    Subscription quiet_ = Log::redirect([](auto...) {});
    // QApplication keeps referring to the count and the arguments for as long as it lives, so they
    // are members declared ahead of it.
    int argumentCount_ = 1;
    char name_[8] = "kestrun";
    char* arguments_[2] = {name_, nullptr};
    QApplication application_{argumentCount_, arguments_};
    LinuxPlatform linux_;

public:
    PaintCounter counter;
    Platform platform = linux_.platform();
    // Optional, because it can be made only in the constructor's body, after the preparations, and
    // has to go first in the destructor.
    std::optional<AppDelegate> delegate;
};

/// Chooses the tray menu's item with this title, in whichever submenu it is.
void chooseInTrayMenu(const QString& title) {
    for (auto* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu || menu->parent()) continue;
        // Emits the signal that Qt sends before a menu opens, without opening it, so that whatever
        // is connected to it has run before the items are searched. Submenus are passed over
        // above, since findChildren() reaches their items from the top menu.
        menu->aboutToShow();
        for (auto* item : menu->findChildren<QAction*>())
            // What follows a tab is the item's keys.
            if (item->text().section('\t', 0, 0) == title) return item->trigger();
    }
    throw std::runtime_error("the tray menu has no " + title.toStdString());
}

// Adds the bytes in use in malloc's arenas to those in blocks mapped on their own. Freed memory
// that malloc holds on to is not counted, as the resident size would.
double heapKiB() {
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
}

} // namespace

void panel() {
    Running running(30);
    const auto& x = running.desktop.x();
    PlainWindow empty({});
    // Opens the plain window through the application's own hot keys, so that both sides travel the
    // same way from key to paint.
    const auto grab = running.platform.hotKeys.registerKey(KeyCode::b, {.control = true, .option = true},
                                                           [&] { empty.show(); });

    const auto openPanel = [&] {
        const double time = running.untilPainted([&] { strike(x, {Key::control, Key::alt, Key::space}); });
        Running::settle();
        const Rect frame = x.area(running.desktop.waitForRole("layout-panel"));
        // The plain window takes the panel's frame, so both paint the same area. openPanel comes
        // first in each round, so the size is set before openEmpty needs it. Finding and closing
        // the panel falls outside the time returned.
        empty.setGeometry(QRectF(frame.x, frame.y, frame.width, frame.height).toRect());
        strike(x, {Key::escape});
        Running::settle();
        return time;
    };
    const auto openEmpty = [&] {
        const double time = running.untilPainted([&] { strike(x, {Key::control, Key::alt, Key::b}); });
        Running::settle();
        empty.hide();
        Running::settle();
        return time;
    };
    const auto times = medians(31, {openPanel, openEmpty});
    reportRatio("hot key to painted panel, 30 windows / an empty Qt window", times[0], times[1], 3);
}

void overlay() {
    Running running(1);
    const auto& platform = running.platform;
    AppInfo appInfo(platform.applications, platform.installedApplications);
    GridOverlay grid({platform.ownWindows, platform.screens, platform.scheduler, platform.keyboardLayout,
                      platform.shell, appInfo});
    const Screen screen = platform.screens.all().front();

    // The dearest update there is: the preview leaves one half of the screen for the other.
    OverlayContent content{.zones = {{8, 8, 948, 1064}, {964, 8, 948, 1064}}};
    const auto moveToOtherZone = [&] {
        // The comparison serves as the index: while the preview is zone 0 it is true and picks
        // zone 1, otherwise it picks zone 0. Each call thus changes the preview and leaves
        // something to paint.
        content.previewRect = content.zones[content.previewRect == content.zones[0]];
        grid.show(screen, content);
    };
    PlainWindow plain(Qt::BypassWindowManagerHint);
    plain.setGeometry(0, 0, 1920, 1080);
    plain.show();
    // Both windows have been shown and settled before the timing starts, so that no round includes
    // a first showing.
    moveToOtherZone();
    Running::settle(300);

    const auto timed = [&](const Action& action) {
        Running::settle();
        return running.untilPainted(action);
    };
    const auto times =
        medians(41, {[&] { return timed(moveToOtherZone); }, [&] { return timed([&] { plain.update(); }); }});
    reportRatio("overlay update / a plain fill of 1920x1080", times[0], times[1], 2);

    Running::settle();
    const int before = running.counter.paints;
    // Shows the same content again and again. The short settling after each call gives a needless
    // repaint the chance to arrive; without it, several could merge into one.
    for (int movement = 0; movement < 100; ++movement) {
        grid.show(screen, content);
        Running::settle(1);
    }
    report("paints for 100 movements that change nothing", running.counter.paints - before, 0, "");
}

void growth() {
    Running running(5);
    auto& delegate = *running.delegate;
    // The application lives in this thread, so its windows can open and close during a wait only
    // if the wait turns the event loop.
    const auto turningLoop = whileWaiting().connect([] { Running::settle(1); });
    const auto measure = [](const std::string& what, int times, const Action& action) {
        // Caches fill during the first rounds.
        for (int i = 0; i < 25; ++i) action();
        Running::settle();
        // Tens of KiB come and go as the toolkit fills and sweeps its caches, however long it runs, while a
        // leak grows with every round: three times as many rounds make the one stand out from the other.
        constexpr int stretch = 3;
        const double before = heapKiB();
        for (int i = 0; i < stretch * times; ++i) action();
        Running::settle();
        // Scaled back to `times` rounds: 1000 placements are run 3000 times, and 96 KiB more at
        // the end is reported as 32, which just meets the goal.
        report(concat("KiB of heap kept for each ", times, " ", what), (heapKiB() - before) / stretch, 32,
               concat("over ", stretch * times));
    };

    measure("placements", 1000, [&] {
        delegate.perform(PresetCommand::left);
        Running::settle(0);
    });

    const auto menuItem = [](const char* title) { return [title] { chooseInTrayMenu(title); }; };
    const std::pair<const char*, Action> windows[] = {
        {"layout-panel", [&] { delegate.perform(Command::showHUD); }},
        {"mini-palette", [&] { delegate.perform(Command::showMiniPalette); }},
        {"range-selector", [&] { delegate.perform(Command::rangeTile); }},
        {"group-editor", menuItem("Edit Groups…")},
        {"rule-editor", menuItem("Edit Rules…")},
        {"workspace-manager", menuItem("Manage Workspaces…")},
        {"settings", menuItem("Settings…")},
        {"manual", menuItem("Manual")},
        {"about", menuItem("About Kestrun")},
    };
    for (const auto& [role, open] : windows) {
        measure(concat("openings of ", role), 100, [&, role = role, open = open] {
            open();
            const auto window = running.desktop.waitForRole(role);
            // Escape goes to whichever window has the keyboard. X and Qt must both have moved the
            // focus first, or the key could miss the window and leave it open.
            waitUntil("the keyboard", [&] {
                return running.desktop.x().inputFocus() == window && QApplication::activeWindow();
            });
            strike(running.desktop.x(), {Key::escape});
            waitUntil("the window to close", [&] { return !running.desktop.shows(role); });
        });
    }
}

} // namespace kestrun::bench
