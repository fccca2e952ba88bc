#pragma once

#include "core/base/Signal.h"
#include "platform/Element.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrun {

/// Tells programs apart. The processes that share a bundle identifier are one program, as a terminal or a
/// viewer may start one for each window; a process without an identifier is a program of its own.
using ProgramID = std::variant<std::string, Pid>;

inline ProgramID programOf(Pid pid, const std::optional<std::string>& bundleID) {
    return bundleID ? ProgramID{*bundleID} : ProgramID{pid};
}

/// A process that owns a window.
struct RunningApplication {
    Pid pid = 0;
    std::optional<std::string> bundleID;
    std::optional<std::string> name;
    /// False for a process that only has docks, desktops, notifications and the like.
    bool isRegular = true;
    bool isHidden = false;
    bool operator==(const RunningApplication&) const = default;

    ProgramID program() const { return programOf(pid, bundleID); }
};

/// The running applications. This program is among them while it shows a window.
class Applications {
public:
    virtual ~Applications() = default;

    virtual Pid ownPid() const = 0;

    /// In the order in which they appeared.
    virtual std::vector<RunningApplication> running() = 0;
    virtual std::optional<RunningApplication> withPid(Pid pid) = 0;
    std::vector<RunningApplication> withBundleID(std::string_view bundleID);

    /// The application in front. One of our non-activating panels taking the keyboard does not change it.
    virtual std::optional<RunningApplication> frontmost() = 0;

    /// Brings the application to the front and gives its focused window the keyboard.
    virtual void activate(Pid pid) = 0;

    // All are sent from the event loop. `launched` comes before the notification of the first window.
    Signal<> launched;
    Signal<> terminated;
    Signal<> activated;
};

} // namespace kestrun
