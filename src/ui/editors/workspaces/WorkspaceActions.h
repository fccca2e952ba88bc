#pragma once

#include <functional>

namespace kestrun {

struct Workspace;

/// What the workspace manager's buttons leave to its controller.
struct WorkspaceActions {
    std::function<void(const Workspace&)> onRestore;
    std::function<void(const Workspace&)> onOverwrite;
    std::function<void()> onSaveNew;
};

} // namespace kestrun
