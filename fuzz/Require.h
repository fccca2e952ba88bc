#pragma once

#include <stdexcept>

namespace kestrun {

/// Nothing catches this in a fuzzer, which then keeps the input; a test reports it as a failure.
inline void require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

} // namespace kestrun
