/*
 * Wraps AboutView in the window's chrome and gives it two callbacks that close the window first.
 */
#include "ui/guide/about/AboutController.h"

#include "core/text/Localization.h"
#include "ui/guide/about/AboutView.h"
#include "ui/kit/windows/ManagerChrome.h"

namespace kestrun {

ManagerChrome* AboutController::makeRootView() {
    const auto closeThen = [this](const std::function<void()>& callback) {
        // `callback` refers to the controller's own member, so a handler assigned after the view
        // was built is still the one that runs.
        return [this, &callback] {
            close();
            callback();
        };
    };
    return new ManagerChrome(L("Kestrun について", "About Kestrun"), "info.circle", closeAction(), {460, 400},
                             new AboutView(closeThen(onOpenManual), closeThen(onShowOnboarding)));
}

} // namespace kestrun
