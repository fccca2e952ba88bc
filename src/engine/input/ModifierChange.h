#pragma once

#include "core/shortcuts/ModifierTapDetector.h"
#include "platform/InputMonitor.h"

#include <optional>

namespace kestrun {

/// One of the eight modifier keys going down or up.
struct ModifierChange {
    ModifierKey key = ModifierKey::command;
    bool right = false;
    bool down = false;
    /// This modifier is now held, and no other.
    bool alone = false;

    /// None for any other event, and for keys such as Caps Lock.
    static std::optional<ModifierChange> from(const InputEvent& event);
};

/// Hands an event to the detector, as a modifier change or as other input, and gives the tap it completes.
std::optional<ModifierTap> detectTap(ModifierTapDetector& detector, const InputEvent& event);

} // namespace kestrun
