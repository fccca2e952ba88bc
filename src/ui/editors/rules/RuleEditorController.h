#pragma once

#include "ui/kit/windows/ManagerController.h"

namespace kestrun {

class RuleStore;

/// Owns the window in which rules are edited.
class RuleEditorController final : public ManagerController {
public:
    RuleEditorController(const UIContext& ui, RuleStore& store);

private:
    ManagerChrome* makeRootView() override;

    RuleStore& store_;
};

} // namespace kestrun
