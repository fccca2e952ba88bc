/*
 * Runs the chosen window manager as a child process on the test's display. A table entry supplies
 * its command line, the function that writes its settings into the temporary home, and whether it
 * composites. The settings must be written before the process starts, so the constructor does both
 * in that order. Whether it is up or gone is read from window properties on the X server, not from
 * the process alone. After kill() there is no process, so start() has to come before the next
 * freeze, thaw or kill.
 */
#include "support/desktop/WindowManagerProcess.h"

#include "core/files/Files.h"
#include "core/text/Concat.h"
#include "support/desktop/Eventually.h"
#include "support/desktop/PrivateDisplay.h"
#include "support/desktop/TestWindow.h"

#include <csignal>
#include <sys/wait.h>

namespace kestrun {
namespace {

// Edits a copy of the system's rc.xml instead of writing a new one. That file has to contain
// "</mouse>", because insert() throws when find() gives npos.
void configureOpenbox(const TempDir& home) {
    std::string settings = Files::read("/etc/xdg/openbox/rc.xml").value_or("");
    constexpr std::string_view taken = "key=\"C-A-";
    // The new text no longer contains the searched one, so the loop ends: key="C-A-Left" becomes
    // key="W-S-C-A-Left".
    for (std::size_t at; (at = settings.find(taken)) != std::string::npos;)
        settings.replace(at, taken.size(), "key=\"W-S-C-A-");
    // Openbox matches modifiers exactly, so a drag that begins with Shift down needs a binding of its own.
    settings.insert(settings.find("</mouse>"), R"(<context name="Titlebar">
<mousebind button="S-Left" action="Drag"><action name="Move"/></mousebind></context>)");
    home.write(".config/openbox/rc.xml", settings);
}

void configureXfwm(const TempDir& home) {
    home.write(".config/xfce4/xfconf/xfce-perchannel-xml/xfce4-keyboard-shortcuts.xml",
               R"(<?xml version="1.0"?>
<channel name="xfce4-keyboard-shortcuts" version="1.0">
  <property name="xfwm4" type="empty">
    <property name="custom" type="empty"><property name="override" type="bool" value="true"/></property>
  </property>
</channel>
)");
}

// Serves both metacity and mutter. It adds to the settings already in the file, which would be
// lost if only the new groups were written.
void configureGnome(const TempDir& home) {
    std::string settings = home.read(PrivateDisplay::gsettingsFile) + "[org/gnome/desktop/wm/keybindings]\n";
    // Gives eight lines, from switch-to-workspace-left to move-to-workspace-down. "@as []" is an
    // empty list of strings, so the action has no key.
    for (const char* action : {"switch", "move"})
        for (const char* direction : {"left", "right", "up", "down"})
            settings += concat(action, "-to-workspace-", direction, "=@as []\n");
    // Otherwise mutter maximizes a new window that is nearly as large as the screen.
    home.write(PrivateDisplay::gsettingsFile, settings + "[org/gnome/mutter]\nauto-maximize=false\n");
}

void configureIceWM(const TempDir& home) {
    std::string settings =
        "ShowTaskBar=0\nWin95Keys=0\nKeySysAddressBar=\"\"\nKeySysShowDesktop=\"\"\nKeySysCollapseTaskBar=\"\"\n";
    // "1" gives KeySysWorkspace1 and KeySysWorkspace1TakeWin, both without a key.
    for (const char* workspace : {"Prev", "Next", "Last", "1", "2", "3", "4"})
        settings +=
            concat("KeySysWorkspace", workspace, "=\"\"\nKeySysWorkspace", workspace, "TakeWin=\"\"\n");
    home.write(".config/icewm/preferences", settings);
    home.write(".config/icewm/keys", "");
}

void configureKWin(const TempDir& home) {
    // KWin leaves its blur off where it renders in software, as under Xvfb.
    home.write(".config/kwinrc", "[Desktops]\nNumber=4\n\n[Plugins]\nblurEnabled=true\n");
}

struct Recipe {
    std::string_view name;
    ChildProcess::Arguments command;
    void (*configure)(const TempDir& home);
    // Makes start() wait for the compositor as well.
    bool composites = false;
};

const Recipe& recipe() {
    static const Recipe recipes[] = {
        {"openbox", {"openbox", "--sm-disable"}, configureOpenbox},
        {"xfwm4", {"xfwm4", "--compositor=on", "--vblank=off", "--sm-client-disable"}, configureXfwm, true},
        {"metacity", {"metacity", "--sm-disable", "--compositor=xrender"}, configureGnome, true},
        {"icewm", {"icewm"}, configureIceWM},
        {"kwin", {"kwin_x11"}, configureKWin},
        {"mutter", {"mutter", "--x11", "--sm-disable"}, configureGnome, true},
    };
    const auto name = WindowManagerProcess::name();
    // The name is looked up here, not the program: "kwin" runs kwin_x11.
    const auto* found = std::ranges::find(recipes, name, &Recipe::name);
    if (found == std::end(recipes)) throw std::runtime_error(concat("unknown window manager ", name));
    return *found;
}

} // namespace

WindowManagerProcess::WindowManagerProcess(const XClient& x, const TempDir& home) : x_(x) {
    recipe().configure(home);
    start();
}

std::string WindowManagerProcess::name() {
    const char* chosen = std::getenv("KESTRUN_TEST_WM");
    // A variable that is set but empty counts as unset.
    return chosen && *chosen ? chosen : "openbox";
}

void WindowManagerProcess::start() {
    process_.emplace(recipe().command);
    const auto isUp = [this] {
        // A compositor for screen 0 owns this selection while it runs.
        return isPresent() && (!recipe().composites || x_.hasOwner("_NET_WM_CM_S0"));
    };
    // An exit ends the wait early, so isUp() is asked again to tell success from a process that
    // died.
    if (!eventually([&] { return isUp() || process_->exitStatus(); }) || !isUp())
        throw std::runtime_error(concat(name(), " did not start: ", process_->errors()));

    // They announce themselves some time before they get to work.
    const WindowID probe = TestWindow(x_, {}).id();
    // The probe was a temporary and is already destroyed. Its ID stays off the client list only
    // once the manager has caught up with that.
    waitUntil("the probe window is gone",
              [&] { return std::ranges::count(x_.numbers(x_.root(), "_NET_CLIENT_LIST"), probe) == 0; });
}

void WindowManagerProcess::kill() {
    process_->signal(SIGKILL);
    process_.reset();
    // The root's property outlives the process, but the window it names goes with the connection,
    // and isPresent() notices that.
    waitUntil("the window manager is gone", [this] { return !isPresent(); });
}

void WindowManagerProcess::freeze() {
    // Stopped in the middle of a server grab, it would freeze the whole display. Then it gets another go.
    waitUntil("the window manager is frozen", [this] {
        process_->signal(SIGSTOP);
        siginfo_t stopped{};
        // SIGSTOP takes effect some time after the call, so this blocks until the process has
        // stopped or exited. WNOWAIT leaves the status to be collected later.
        waitid(P_PID, static_cast<id_t>(process_->pid()), &stopped, WSTOPPED | WEXITED | WNOWAIT);
        // xdotool needs an answer from the server. If the server is grabbed, timeout ends the call
        // after 2 seconds with a status other than 0.
        if (ChildProcess::run({"timeout", "2", "xdotool", "getmouselocation"}).status == 0) return true;
        thaw();
        return false;
    });
}

void WindowManagerProcess::thaw() {
    process_->signal(SIGCONT);
}

// The root names a check window, which must name itself. If the root holds 0x400001, so must
// window 0x400001; a stale root property fails because its window reads as empty.
bool WindowManagerProcess::isPresent() const {
    const auto check = x_.numbers(x_.root(), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && x_.numbers(check.front(), "_NET_SUPPORTING_WM_CHECK") == check;
}

} // namespace kestrun
