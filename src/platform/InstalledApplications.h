#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

struct InstalledApplication {
    std::string bundleID;
    std::string name;
    /// A name in the icon theme or an absolute path; empty when there is none.
    std::string icon;
    bool operator==(const InstalledApplication&) const = default;
};

/// The applications that can be started, running or not.
class InstalledApplications {
public:
    virtual ~InstalledApplications() = default;

    /// Those that an application menu would list, in no particular order.
    virtual std::vector<InstalledApplication> all() = 0;
    virtual std::optional<InstalledApplication> find(std::string_view bundleID) = 0;

    /// Starts the application without bringing it to the front. Gives the reason when that failed.
    virtual std::optional<std::string> launch(std::string_view bundleID) = 0;
};

} // namespace kestrun
