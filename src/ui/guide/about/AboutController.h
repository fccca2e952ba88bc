#pragma once

#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

/// The About window.
class AboutController : public ManagerController {
public:
    explicit AboutController(const UIContext& ui) : ManagerController(ui, "about") {}

    /// Both run after the window has closed.
    std::function<void()> onOpenManual = [] {};
    std::function<void()> onShowOnboarding = [] {};

private:
    ManagerChrome* makeRootView() override;
};

} // namespace kestrun
