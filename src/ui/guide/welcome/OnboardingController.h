#pragma once

#include "ui/guide/welcome/OnboardingModel.h"
#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

class HotKeyCenter;
class Settings;
class WindowService;

/// The welcome guide. However its window is closed, it won't open by itself again.
///
/// The window doesn't float, because the user tries the shortcuts on other windows while it is open.
class OnboardingController : public ManagerController {
public:
    OnboardingController(const UIContext& ui, Settings& settings, const WindowService& windows,
                         const HotKeyCenter& hotKeys)
        : ManagerController(ui, "welcome", PanelLevel::normal), settings_(settings), windows_(windows),
          hotKeys_(hotKeys) {}

    /// Always starts at the first page, also when the window is open already.
    void show() override;

    std::function<void()> onOpenSettings = [] {};
    std::function<void()> onOpenManual = [] {};
    std::function<OnboardingModel::Features()> readSystemTiling = [] { return OnboardingModel::Features(); };
    std::function<void()> turnOffSystemTiling = [] {};

private:
    ManagerChrome* makeRootView() override;
    void windowWillClose() override;
    void turnOffTiling();
    void watchPermission();
    void checkPermission();

    Settings& settings_;
    const WindowService& windows_;
    const HotKeyCenter& hotKeys_;
    OnboardingModel model_;
    Subscription timer_;
    Subscription pause_;
};

} // namespace kestrun
