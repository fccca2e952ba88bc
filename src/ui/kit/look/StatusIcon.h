#pragma once

#include <QIcon>

/// The tray's icon. A tray doesn't tell its colour, so both variants read on light and on dark.
namespace kestrun::StatusIcon {

QIcon normal();

/// With a badge, for while windows can't be moved.
QIcon warning();

} // namespace kestrun::StatusIcon
