#pragma once

#include "support/EngineFixture.h"
#include "support/ui/Snapshot.h"
#include "support/ui/User.h"
#include "support/ui/Widgets.h"
#include "ui/kit/UIContext.h"
#include "ui/kit/apps/AppInfo.h"

namespace kestrun {

/// The engine on a fake desktop, and what our windows need on top of it. The windows are real but off screen.
struct UITest : EngineFixture {
    UITest();
    /// Deletes the windows that were dropped, while everything that they refer to is still there.
    ~UITest() override;
    void TearDown() override;

    AppInfo appInfo{platform.applications, platform.installedApplications};
    UIContext ui{platform.ownWindows,     platform.screens, platform.scheduler,
                 platform.keyboardLayout, platform.shell,   appInfo};
};

} // namespace kestrun
