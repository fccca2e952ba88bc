#pragma once

#include "core/geometry/Rect.h"
#include "support/PrivateHome.h"
#include "support/desktop/ChildProcess.h"

#include <list>

namespace kestrun {

/// An X server, a message bus and a home folder that nobody else uses. While it lives, the test's environment
/// points at them, and so does that of every program it starts.
class PrivateDisplay {
public:
    /// Where GSettings keeps its values, relative to the home folder.
    static constexpr const char* gsettingsFile = ".config/glib-2.0/settings/keyfile";

    explicit PrivateDisplay(Size pixels);
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    /// Ends what the test left running, such as a program that Kestrun launched, while it can still save.
    ~PrivateDisplay();

    const TempDir& home() const { return home_.folder(); }
    ChildProcess& server() { return *server_; }

private:
    void prepareEnvironment();

    PrivateHome home_;
    std::list<ScopedVariable> environment_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> bus_;
};

} // namespace kestrun
