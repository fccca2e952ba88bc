/*
 * Turns delays and descriptors into Qt timers and socket notifiers, whose actions run from the
 * event loop. Each returned handle owns its Qt object, so dropping the handle ends the wait.
 */
#include "platform/linux/QtScheduler.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace kestrun {

using Seconds = std::chrono::duration<double>;

// Qt keeps a connected function alive while it runs, also when it deletes the sender: an action may drop its
// own handle.

double QtScheduler::now() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Subscription QtScheduler::after(double delay, std::function<void()> action) {
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(action));
    // Rounded up so that the action does not come early: 0.0101 seconds becomes 11 ms. A negative
    // delay counts as zero, which still waits for the event loop.
    timer->start(std::chrono::ceil<std::chrono::milliseconds>(Seconds(std::max(0.0, delay))));
    // The capture is what keeps the timer alive after this method returns.
    return Subscription([timer] { timer->stop(); });
}

void QtScheduler::sleep(double duration) {
    std::this_thread::sleep_for(Seconds(duration));
}

Subscription QtScheduler::watch(int descriptor, Readiness readiness, std::function<void()> action) {
    const auto type = readiness == Readiness::read ? QSocketNotifier::Read : QSocketNotifier::Write;
    auto notifier = std::make_shared<QSocketNotifier>(descriptor, type);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), std::move(action));
    // The notifier would otherwise go on firing for as long as the descriptor is ready.
    return Subscription([notifier] { notifier->setEnabled(false); });
}

} // namespace kestrun
