#pragma once

#include "engine/Engine.h"
#include "platform/Accessibility.h"
#include "platform/Applications.h"
#include "platform/Screens.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/PrintEngine.h"
#include "support/desktop/Desktop.h"

class QGuiApplication;

namespace kestrun {

/// The real platform layer and the engine, in the test's own process, on a private desktop. The event loop
/// turns only while the test waits for something.
class X11Test : public testing::Test {
protected:
    explicit X11Test(const char* scaleFactor = "1");
    ~X11Test() override;

    AXWindow handle(WindowID window);
    Arranger::Outcome place(WindowID window, const Rect& frame);
    std::optional<Pid> frontPid();

    static Arranger::Outcome arranged(int count) { return Arranger::Arranged{.count = count}; }

    Desktop desktop;

private:
    ScopedVariable scaleFactor_;
    std::unique_ptr<QGuiApplication> application_;
    Subscription turningLoop_;
    LinuxPlatform linux_;

protected:
    Platform platform = linux_.platform();
    Accessibility& accessibility = platform.accessibility;
    Applications& applications = platform.applications;
    Engine engine{platform, desktop.home() / "data"};
};

} // namespace kestrun
