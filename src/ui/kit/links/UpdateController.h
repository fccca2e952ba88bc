#pragma once

namespace kestrun {

/// What the tray menu and the settings window know of software updates. Only some builds have one.
class UpdateController {
public:
    virtual ~UpdateController() = default;

    /// Checks now and tells the user the result, whatever it is.
    virtual void checkForUpdates() = 0;
    virtual bool canCheckForUpdates() const = 0;

    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool automatic) = 0;
};

} // namespace kestrun
