#pragma once

#include "platform/InstalledApplications.h"

#include <memory>

namespace kestrun {

/// The installed applications, as their desktop entries describe them. A bundle identifier is an entry's id
/// without ".desktop". The entries are read when first needed, and again after one of them has changed.
class DesktopEntries final : public InstalledApplications {
public:
    /// What a window says about its application; what it doesn't say is empty.
    struct WindowIdentity {
        /// `_GTK_APPLICATION_ID`.
        std::string applicationID;
        /// The two halves of `WM_CLASS`.
        std::string instanceName;
        std::string className;
    };

    DesktopEntries();
    ~DesktopEntries() override;

    std::vector<InstalledApplication> all() override;
    std::optional<InstalledApplication> find(std::string_view bundleID) override;
    std::optional<std::string> launch(std::string_view bundleID) override;

    /// The entry of the application that shows such a window.
    std::optional<InstalledApplication> owning(const WindowIdentity& window);

private:
    struct Index;

    const Index& index();

    std::unique_ptr<Index> index_;
};

} // namespace kestrun
