#pragma once

#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

class HotKeyCenter;
class Settings;

/// The manual's window. It opens at the start page, with the shortcuts as they are at that moment.
class ManualController : public ManagerController {
public:
    /// The hot keys tell which shortcuts other programs hold.
    ManualController(const UIContext& ui, const Settings& settings, const HotKeyCenter& hotKeys)
        : ManagerController(ui, "manual"), settings_(settings), hotKeys_(hotKeys) {}

private:
    ManagerChrome* makeRootView() override;

    const Settings& settings_;
    const HotKeyCenter& hotKeys_;
};

} // namespace kestrun
