/*
 * Runs timers and descriptor watches on one thread, with no event loop of its own. Timers fire
 * only inside advance(), watch actions only inside poll(), and pollUntil() alternates the two.
 * Both kinds of entry live in the shared state, and the handles given out hold only weak pointers
 * to it, so dropping a handle after the scheduler is gone does nothing.
 */
#include "support/ManualScheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <poll.h>
#include <vector>

namespace kestrun {

namespace {

// Negative waits count as zero and the rest are rounded, so 0.25 becomes 250000.
std::int64_t microseconds(double seconds) {
    return std::llround(std::max(seconds, 0.0) * 1e6);
}

} // namespace

double ManualScheduler::now() const {
    return static_cast<double>(now_) / 1e6;
}

Subscription ManualScheduler::after(double delay, std::function<void()> action) {
    // The number breaks ties: of two timers due in the same microsecond, the one added first runs
    // first.
    const std::pair key{now_ + microseconds(delay), nextID_++};
    state_->timers.emplace(key, std::move(action));
    return Subscription([weak = std::weak_ptr(state_), key] {
        // The action may own further handles, so it has to leave the map before it is destroyed.
        if (const auto state = weak.lock()) state->timers.extract(key);
    });
}

void ManualScheduler::sleep(double duration) {
    now_ += microseconds(duration);
}

Subscription ManualScheduler::watch(int descriptor, Readiness readiness, std::function<void()> action) {
    const int id = nextID_++;
    state_->watches[id] = {descriptor, readiness, std::make_shared<std::function<void()>>(std::move(action))};
    return Subscription([weak = std::weak_ptr(state_), id] {
        if (const auto state = weak.lock()) state->watches.extract(id);
    });
}

void ManualScheduler::advance(double seconds) {
    const Microseconds end = now_ + microseconds(seconds);
    auto& timers = state_->timers;
    // An action may call sleep() and carry the clock past the end. After advance(1), a timer at
    // 0.5 that sleeps for 2 leaves the clock at 2.5, and whatever is due by then still runs in
    // this call.
    while (!timers.empty() && timers.begin()->first.first <= std::max(end, now_)) {
        // Taken out before it runs, so that the action may add or cancel timers freely.
        const auto timer = timers.extract(timers.begin());
        now_ = std::max(now_, timer.key().first);
        timer.mapped()();
    }
    now_ = std::max(now_, end);
}

bool ManualScheduler::poll(double timeout) {
    std::vector<pollfd> descriptors;
    std::vector<int> ids;
    for (const auto& [id, watch] : state_->watches) {
        const short events = watch.readiness == Readiness::read ? POLLIN : POLLOUT;
        descriptors.push_back({watch.descriptor, events, 0});
        ids.push_back(id);
    }
    if (::poll(descriptors.data(), descriptors.size(), static_cast<int>(timeout * 1000)) <= 0) return false;

    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An earlier action in this round may have dropped this watch, so it is looked up afresh
        // by its number.
        const auto watch = state_->watches.find(ids[i]);
        if (descriptors[i].revents == 0 || watch == state_->watches.end()) continue;
        // This copy of the pointer keeps the function alive while it runs, even if it cancels its
        // own watch.
        const auto action = watch->second.action;
        (*action)();
    }
    return true;
}

bool ManualScheduler::pollUntil(const std::function<bool()>& condition, double timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeout);
    for (advance(0); !condition(); advance(0)) {
        if (Clock::now() > deadline) return false;
        poll(0.005);
    }
    return true;
}

} // namespace kestrun
