#include "platform/Applications.h"

namespace kestrun {

std::vector<RunningApplication> Applications::withBundleID(std::string_view bundleID) {
    auto applications = running();
    std::erase_if(applications, [&](const auto& application) { return application.bundleID != bundleID; });
    return applications;
}

} // namespace kestrun
