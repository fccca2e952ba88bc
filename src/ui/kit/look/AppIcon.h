#pragma once

#include <QIcon>

namespace kestrun {

/// Kestrun's own icon, at any size.
QIcon appIcon();

} // namespace kestrun
