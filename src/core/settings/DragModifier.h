#pragma once

#include "core/base/EnumTable.h"

namespace kestrun {

/// The key that turns a window drag into drag-to-grid.
enum class DragModifier { shift, option };

constexpr auto enumTable(DragModifier) {
    return std::to_array<EnumRow<DragModifier>>({
        {DragModifier::shift, "shift", "Shift（⇧）", "Shift (⇧)"},
        {DragModifier::option, "option", "Option（⌥）", "Option (⌥)"},
    });
}

} // namespace kestrun
