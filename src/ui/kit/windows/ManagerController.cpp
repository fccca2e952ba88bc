#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

ManagerController::ManagerController(const UIContext& ui, std::string role, PanelLevel level)
    : ui_(ui), role_(std::move(role)), level_(level) {}

void ManagerController::show() {
    if (!window_) {
        window_ = makePanel<ManagerPanel>(ui_, role_, level_, makeRootView());
        cancellations_ = window_->cancelled.connect(closeAction());
        resignations_ = window_->resignedKey.connect([this] { windowDidResignKey(); });
    }
    window_->present();
}

void ManagerController::close() {
    if (!window_) return;
    // Ends the edit in a text field while its owner can still store it.
    window_->setFocus();
    windowWillClose();
    window_.reset();
}

std::function<void()> ManagerController::closeAction() {
    return [this] { close(); };
}

} // namespace kestrun
