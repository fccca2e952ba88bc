#pragma once

#include "platform/SystemTiling.h"

namespace kestrun {

class X11Connection;

/// The edge-tiling switches of Mutter, Muffin, Metacity, Marco, Xfwm4 and KWin, each in the place where that
/// window manager keeps it. Those of a window manager that is installed but not running are left alone.
class WindowManagerTiling final : public SystemTiling {
public:
    explicit WindowManagerTiling(X11Connection& x11) : x11_(x11) {}

    std::optional<bool> isEnabled(SystemTilingFeature feature) override;
    void setEnabled(SystemTilingFeature feature, bool enabled) override;

private:
    X11Connection& x11_;
};

} // namespace kestrun
