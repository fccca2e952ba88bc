#pragma once

#include <optional>
#include <string>

namespace kestrun {

/// Whether this executable starts when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    virtual bool isEnabled() = 0;

    /// Gives the reason when the change failed.
    virtual std::optional<std::string> setEnabled(bool enabled) = 0;
};

} // namespace kestrun
