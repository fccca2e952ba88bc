#pragma once

#include "platform/Platform.h"

#include <memory>

namespace kestrun {

/// The real desktop. Create it after the application object, and let it outlive everything that uses it.
class LinuxPlatform {
public:
    LinuxPlatform();
    ~LinuxPlatform();

    /// Usable before the application object exists, which would abort without a display.
    static bool canOpenDisplay();

    Platform platform();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace kestrun
