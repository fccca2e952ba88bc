/*
 * Builds the manual's view inside its window chrome, with a new ManualKeys snapshot for each call
 * of makeRootView().
 */
#include "ui/guide/manual/ManualController.h"

#include "ui/guide/manual/ManualView.h"
#include "ui/kit/windows/ManagerChrome.h"

namespace kestrun {

ManagerChrome* ManualController::makeRootView() {
    return new ManagerChrome(L("マニュアル", "Manual"), "book", closeAction(), {820, 580},
                             new ManualView(ManualKeys(settings_, ui().keyboardLayout, hotKeys_)));
}

} // namespace kestrun
