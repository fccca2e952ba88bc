#pragma once

namespace kestrun {

class AppInfo;
class KeyboardLayout;
class OwnWindows;
class Scheduler;
class Screens;
class Shell;

/// What every window of the program needs of the desktop. Only references: keep a copy.
struct UIContext {
    OwnWindows& ownWindows;
    Screens& screens;
    Scheduler& scheduler;
    KeyboardLayout& keyboardLayout;
    Shell& shell;
    AppInfo& appInfo;
};

} // namespace kestrun
