#pragma once

#include <functional>

namespace kestrun {

/// Ties a control to the value that it shows and changes.
template <typename Value>
struct Binding {
    std::function<Value()> get;
    std::function<void(Value)> set;
};

} // namespace kestrun
