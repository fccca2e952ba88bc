#pragma once

#include "ui/kit/windows/ManagerChrome.h"
#include "ui/kit/windows/ManagerPanel.h"

namespace kestrun {

/// Owns one auxiliary window while it is open, and builds it anew each time it opens.
class ManagerController {
public:
    ManagerController(const ManagerController&) = delete;
    ManagerController& operator=(const ManagerController&) = delete;
    virtual ~ManagerController() = default;

    /// Opens the window, or brings it to the front as it is.
    virtual void show();
    void close();

    /// Null while closed.
    ManagerPanel* window() const { return window_.get(); }

protected:
    ManagerController(const UIContext& ui, std::string role, PanelLevel level = PanelLevel::floating);

    /// Builds the window's content; its close button should run `closeAction()`.
    virtual ManagerChrome* makeRootView() = 0;
    virtual void windowWillClose() {}
    virtual void windowDidResignKey() {}

    const UIContext& ui() const { return ui_; }
    std::function<void()> closeAction();

private:
    UIContext ui_;
    std::string role_;
    PanelLevel level_;
    PanelPtr<ManagerPanel> window_;
    Subscription cancellations_;
    Subscription resignations_;
};

} // namespace kestrun
