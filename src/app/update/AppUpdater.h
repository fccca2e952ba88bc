#pragma once

#include "app/BundleInfo.h"
#include "ui/kit/UIContext.h"
#include "ui/kit/links/UpdateController.h"

#include <memory>

namespace kestrun {

class Preferences;

/// Holds an update controller if the build asks for one.
class AppUpdater {
public:
    AppUpdater(const UIContext& ui, Preferences& preferences, const BundleInfo& bundle);

    /// Whether the build names an https feed and a public key.
    static bool isConfigured(const BundleInfo& bundle);

    UpdateController* controller() const { return controller_.get(); }

private:
    std::unique_ptr<UpdateController> controller_;
};

} // namespace kestrun
