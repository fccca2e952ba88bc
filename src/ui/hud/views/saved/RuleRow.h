#pragma once

#include "core/base/Subscription.h"
#include "ui/hud/views/saved/SavedRow.h"

namespace kestrun {

class AppInfo;
class HUDModel;
struct Rule;

/// A rule of the model's store, dimmed while it has no effect. A click applies it all the same.
class RuleRow : public SavedRow {
public:
    RuleRow(HUDModel& model, const Rule& rule, const AppInfo& appInfo);

private:
    Subscription changes_;
};

} // namespace kestrun
