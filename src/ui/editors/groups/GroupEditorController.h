#pragma once

#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

class GroupStore;

/// Owns the window in which application groups are edited.
class GroupEditorController final : public ManagerController {
public:
    GroupEditorController(const UIContext& ui, GroupStore& store);

private:
    ManagerChrome* makeRootView() override;

    GroupStore& store_;
};

} // namespace kestrun
