#pragma once

#include "core/cli/CLIResponse.h"
#include "core/cli/CLITarget.h"
#include "engine/automation/WorkspaceService.h"

/// The engine's results in the words of the command line.
namespace kestrun::CLIReplies {

CLIResponse outcome(const Arranger::Outcome& outcome);
CLIResponse restored(const std::string& name, const WorkspaceService::RestoreResult& result);
CLIResponse notFound(const CLITarget& target);

/// Like the outcome `NotTrusted`, but says where the permission is given.
CLIResponse permissionNeeded();

} // namespace kestrun::CLIReplies
