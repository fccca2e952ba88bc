#pragma once

#include "core/settings/SystemTilingFeature.h"

#include <optional>

namespace kestrun {

/// The switches of the running window manager's own tiling. One switch may serve two features.
class SystemTiling {
public:
    virtual ~SystemTiling() = default;

    /// Read afresh; none when this desktop has no such feature.
    virtual std::optional<bool> isEnabled(SystemTilingFeature feature) = 0;

    /// Read it back to learn whether it worked.
    virtual void setEnabled(SystemTilingFeature feature, bool enabled) = 0;
};

} // namespace kestrun
