#pragma once

#include "core/base/Signal.h"
#include "core/geometry/Rect.h"

#include <string>
#include <vector>

namespace kestrun {

/// A display as it was when it was looked up.
struct Screen {
    /// Unique among the connected displays, so it is also the display's identity.
    std::string name;
    Rect frame;
    /// The frame less the panels and docks on it.
    Rect visibleFrame;
    bool operator==(const Screen&) const = default;
};

class Screens {
public:
    virtual ~Screens() = default;

    /// The primary display first.
    virtual std::vector<Screen> all() = 0;
    virtual Point mouseLocation() = 0;

    /// A display came, went or changed its frame.
    Signal<> changed;
};

} // namespace kestrun
