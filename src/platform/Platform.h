#pragma once

namespace kestrun {

class Accessibility;
class Applications;
class HotKeys;
class InputMonitor;
class InstalledApplications;
class KeyboardLayout;
class LoginItem;
class OwnWindows;
class Preferences;
class Scheduler;
class Screens;
class Shell;
class SystemTiling;

/// A whole desktop, for the code that wires the program together. A service takes only what it uses.
struct Platform {
    Accessibility& accessibility;
    Applications& applications;
    InstalledApplications& installedApplications;
    Screens& screens;
    HotKeys& hotKeys;
    InputMonitor& input;
    KeyboardLayout& keyboardLayout;
    OwnWindows& ownWindows;
    Scheduler& scheduler;
    Preferences& preferences;
    SystemTiling& systemTiling;
    LoginItem& loginItem;
    Shell& shell;
};

} // namespace kestrun
