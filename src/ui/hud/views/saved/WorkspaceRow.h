#pragma once

#include "ui/hud/views/saved/SavedRow.h"

namespace kestrun {

class HUDModel;
struct Workspace;

/// A workspace of the model's store, with the number of its windows. A click restores it.
class WorkspaceRow : public SavedRow {
public:
    WorkspaceRow(HUDModel& model, const Workspace& workspace);
};

} // namespace kestrun
