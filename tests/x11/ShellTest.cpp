/*
 * Checks which settings program is started for the desktop in use, with small scripts in place of
 * the real programs; the one that runs writes its name and arguments to a file.
 */
#include "platform/Shell.h"

#include "core/text/Concat.h"
#include "x11/X11Test.h"

namespace kestrun {
namespace {

struct ShellTest : X11Test {
    void installProgram(const std::string& name) {
        desktop.home().write("bin/" + name,
                             concat("#!/bin/sh\necho ", name, " \"$@\" > \"$HOME/started\"\n"));
        std::filesystem::permissions(desktop.home() / "bin" / name, std::filesystem::perms::owner_all);
    }
};

TEST_F(ShellTest, OpensTheSettingsOfTheDesktopInUse) {
    installProgram("mate-control-center");
    installProgram("gnome-control-center");
    // Only the directory of the scripts is searched, so a settings program installed on the
    // machine cannot be started.
    const ScopedVariable path("PATH", (desktop.home() / "bin").c_str());
    // The variable is a list separated by colons, and here the second entry decides.
    const ScopedVariable session("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    platform.shell.openSystemSettings();
    EXPECT_EVENTUALLY(desktop.home().read("started"), "gnome-control-center multitasking\n");
}

} // namespace
} // namespace kestrun
