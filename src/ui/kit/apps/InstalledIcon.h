#pragma once

#include "platform/InstalledApplications.h"

#include <QIcon>

namespace kestrun {

/// The application's icon, or a generic one where it names none that can be found.
QIcon installedIcon(const InstalledApplication& application);

} // namespace kestrun
