#pragma once

#include "core/base/Subscription.h"
#include "ui/kit/UIContext.h"

namespace kestrun {

/// The notice that no window manager is running, so that windows can't be moved. There is never a second one.
class PermissionPrompt {
public:
    explicit PermissionPrompt(const UIContext& ui) : ui_(ui) {}

    void show();
    void close() { alert_.reset(); }

private:
    UIContext ui_;
    Subscription alert_;
};

} // namespace kestrun
