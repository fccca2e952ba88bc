#pragma once

#include "platform/Platform.h"
#include "support/FakeInput.h"
#include "support/FakeServices.h"
#include "support/FakeWindowSystem.h"
#include "support/ManualScheduler.h"
#include "support/MemoryPreferences.h"

namespace kestrun {

/// A whole desktop in memory: one display, no applications, and a clock that the test turns.
///
///     auto& window = desktop.addWindow("Editor", {100, 100, 600, 400}, "notes.txt");
///     window.minimumSize = {800, 0};
///     arranger.applyPreset(PresetCommand::left, window);
///     desktop.advance(0.5);
///     EXPECT_EQ(window.frame.width, 800);
class FakeDesktop final : public FakeWindowSystem {
public:
    FakeDesktop() : FakeDesktop(std::make_unique<ManualScheduler>()) {}

    Platform platform() {
        return {*this,      *this,     installed,   screens,      hotKeys,   input, keyboardLayout,
                ownWindows, scheduler, preferences, systemTiling, loginItem, shell};
    }

    void advance(double seconds) { scheduler.advance(seconds); }

    ManualScheduler& scheduler;
    MemoryPreferences preferences;
    FakeScreens screens;
    FakeInput input{scheduler, screens};
    FakeHotKeys hotKeys;
    FakeKeyboardLayout keyboardLayout;
    FakeInstalledApplications installed;
    FakeOwnWindows ownWindows;
    FakeSystemTiling systemTiling;
    FakeLoginItem loginItem;
    FakeShell shell;

private:
    // The window system needs the clock before any member exists.
    explicit FakeDesktop(std::unique_ptr<ManualScheduler> clock)
        : FakeWindowSystem(*clock), scheduler(*clock), clock_(std::move(clock)) {}

    std::unique_ptr<ManualScheduler> clock_;
};

} // namespace kestrun
