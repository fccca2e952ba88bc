#pragma once

#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

class Settings;

/// The manual's window. It opens at the start page, with the shortcuts as they are at that moment.
class ManualController : public ManagerController {
public:
    ManualController(const UIContext& ui, const Settings& settings)
        : ManagerController(ui, "manual"), settings_(settings) {}

private:
    ManagerChrome* makeRootView() override;

    const Settings& settings_;
};

} // namespace kestrun
