#pragma once

#include <functional>
#include <utility>

namespace kestrun {

/// Owns a connection, a pending timer or a grab, and ends it when dropped.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this == &other) return *this;
        reset();
        end_ = std::exchange(other.end_, nullptr);
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto end = std::exchange(end_, nullptr)) end();
    }

    /// False for an empty handle, which is also how a refused request is answered.
    explicit operator bool() const { return end_ != nullptr; }

private:
    std::function<void()> end_;
};

} // namespace kestrun
