#pragma once

#include <cstdlib>
#include <memory>

namespace kestrun {

struct XcbDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

/// Owns a reply, an event or an error that xcb handed over.
template <typename T>
using XcbPointer = std::unique_ptr<T, XcbDeleter>;

/// `owned(xcb_query_pointer_reply(...))`: null when the request failed.
template <typename T>
XcbPointer<T> owned(T* reply) {
    return XcbPointer<T>(reply);
}

} // namespace kestrun
