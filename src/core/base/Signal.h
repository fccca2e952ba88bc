#pragma once

#include "core/base/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestrun {

/// Tells its listeners of an event. A listener may connect, disconnect or destroy the signal while it runs.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Listening changes nothing for the signal's owner, so a const reference is enough.
    Subscription connect(Handler handler) const {
        const auto& listener = listeners_->emplace_back(std::make_shared<Handler>(std::move(handler)));
        return Subscription([all = std::weak_ptr(listeners_), one = std::weak_ptr(listener)] {
            if (const auto listeners = all.lock()) std::erase(*listeners, one.lock());
        });
    }

    /// Connects and calls the handler once now: for a view that shows the state whose changes are signalled.
    Subscription follow(Handler handler) const requires(sizeof...(Args) == 0) {
        handler();
        return connect(std::move(handler));
    }

    void emit(Args... args) const {
        const std::vector<std::weak_ptr<Handler>> snapshot(listeners_->begin(), listeners_->end());
        for (const auto& listener : snapshot)
            if (const auto handler = listener.lock()) (*handler)(args...);
    }

    bool empty() const { return listeners_->empty(); }

private:
    using Listeners = std::vector<std::shared_ptr<Handler>>;
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

} // namespace kestrun
