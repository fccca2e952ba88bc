#pragma once

#include "ui/hud/views/saved/SavedRow.h"

namespace kestrun {

class AppInfo;
class HUDModel;
struct AppGroup;

/// A group of the model's store, with its arrangement and its first applications. A click tiles it.
class GroupRow : public SavedRow {
public:
    GroupRow(HUDModel& model, const AppGroup& group, const AppInfo& appInfo);
};

} // namespace kestrun
