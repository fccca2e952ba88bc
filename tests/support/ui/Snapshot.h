#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace kestrun {

/// Calls `open` once for each language in light and in dark; it should build its window anew and return it.
/// When `KESTRUN_SNAPSHOTS` names a folder, each is saved there as `<name>-<en|ja>-<light|dark>.png`
/// (`QT_SCALE_FACTOR=2` doubles them). Either way every variant is laid out and painted.
void snapshot(std::string_view name, const std::function<QWidget*()>& open);

} // namespace kestrun
