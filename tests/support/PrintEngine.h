/*
 * Describes engine values as text for GoogleTest, which finds these overloads by the namespace of
 * their argument, so they have to stay in this one. Where the misfits yield no message, "no
 * misfits" is printed in its place.
 */
#pragma once

#include "engine/automation/WorkspaceService.h"
#include "support/PrintGeometry.h"

#include <ostream>

namespace kestrun {

// What a failed expectation shows in place of raw bytes.

inline void PrintTo(const AXWindow& window, std::ostream* out) {
    *out << "window " << window.element().id << " of " << window.pid();
}

inline void PrintTo(const Arranger::Arranged& arranged, std::ostream* out) {
    *out << "arranged " << arranged.count << ", overlapped " << arranged.overlapped << ", "
         << Arranger::Misfit::message(arranged.misfits, 1).value_or("no misfits");
}

inline void PrintTo(const WorkspaceService::Restored& restored, std::ostream* out) {
    *out << "placed " << restored.placed << ", missing " << restored.missing << ", launched "
         << restored.launched << ", "
         << Arranger::Misfit::message(restored.misfits, 1).value_or("no misfits");
}

} // namespace kestrun
