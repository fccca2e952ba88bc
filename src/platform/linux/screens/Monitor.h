#pragma once

#include "core/geometry/Rect.h"
#include "platform/linux/x11/X11Connection.h"

#include <vector>

namespace kestrun {

struct Monitor {
    std::string name;
    /// In root pixels.
    Rect frame;
    bool operator==(const Monitor&) const = default;

    /// The primary one first; monitors that mirror each other count once. Without any, the root window is
    /// one.
    static std::vector<Monitor> readAll(X11Connection& x11, Size root);
};

} // namespace kestrun
