#pragma once

#include <map>

namespace kestrun {

/// Lets only the last of a burst of events through, key by key. The caller reads the clock and does the
/// waiting; times are in seconds.
template <typename Key>
class Debouncer {
public:
    explicit Debouncer(double interval) : interval_(interval) {}

    double interval() const { return interval_; }

    /// Gives the key a new deadline in place of any earlier one.
    double schedule(const Key& key, double now) { return deadlines_[key] = now + interval_; }

    /// True, once, for the key's latest deadline.
    bool fire(const Key& key, double scheduledFor) {
        const auto latest = deadlines_.find(key);
        if (latest == deadlines_.end() || latest->second != scheduledFor) return false;
        deadlines_.erase(latest);
        return true;
    }

private:
    double interval_;
    std::map<Key, double> deadlines_;
};

} // namespace kestrun
