#pragma once

#include "support/ScopedVariable.h"
#include "support/TempDir.h"
#include "support/desktop/Eventually.h"

namespace kestrun {

/// For tests that install desktop entries and start programs through them.
struct DesktopEntryTest : testing::Test {
    /// GLib reads the XDG variables only once, so all tests of a process share one data folder.
    static const TempDir& dataHome() {
        static const TempDir folder;
        return folder;
    }

    /// Makes a shell script in the test's own folder.
    std::filesystem::path script(const std::filesystem::path& name, const std::string& body) const {
        folder.write(name, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
        return folder / name;
    }

    const TempDir folder;
    const ScopedVariable home{"XDG_DATA_HOME", dataHome().path().c_str()};
    const ScopedVariable systemFolders{"XDG_DATA_DIRS", "/nonexistent"};
    const ScopedVariable noBus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
};

} // namespace kestrun
