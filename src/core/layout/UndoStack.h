#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace kestrun {

/// A history that keeps only its newest `capacity` steps, and always at least one.
template <typename Step>
class UndoStack {
public:
    explicit UndoStack(int capacity) : capacity_(static_cast<std::size_t>(std::max(capacity, 1))) {}

    void push(Step step) {
        items_.push_back(std::move(step));
        if (items_.size() > capacity_) items_.pop_front();
    }

    /// Takes the newest step.
    std::optional<Step> pop() {
        if (items_.empty()) return std::nullopt;
        std::optional<Step> newest = std::move(items_.back());
        items_.pop_back();
        return newest;
    }

    void removeAll() { items_.clear(); }

    std::size_t count() const { return items_.size(); }
    bool isEmpty() const { return items_.empty(); }
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::deque<Step> items_;
};

} // namespace kestrun
