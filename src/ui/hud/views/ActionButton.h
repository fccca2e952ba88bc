#pragma once

#include "core/base/Subscription.h"
#include "ui/kit/controls/Button.h"

namespace kestrun {

class HUDModel;

/// A push button for one of the panel's actions. It is enabled while the action can run.
class ActionButton : public Button {
public:
    ActionButton(HUDModel& model, std::string_view key, std::string_view title,
                 ControlSize size = ControlSize::regular);

    /// Makes the miniature show the action while the pointer rests on the button.
    void previewOnHover();

private:
    HUDModel& model_;
    std::string key_;
    Subscription changes_;
};

} // namespace kestrun
