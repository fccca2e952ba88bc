#pragma once

#include "engine/arranger/Arranger.h"
#include "engine/arranger/MinimumSizeCache.h"
#include "engine/automation/RuleEngine.h"
#include "engine/automation/WorkspaceService.h"
#include "engine/input/HotKeyCenter.h"
#include "engine/stores/GroupStore.h"
#include "engine/stores/RuleStore.h"
#include "engine/stores/Settings.h"
#include "engine/stores/WorkspaceStore.h"
#include "platform/Platform.h"

#include <filesystem>

namespace kestrun {

/// The stores and services, one of each, wired to each other and to a desktop. Creating it loads the saved
/// data; nothing is watched or registered until its owner asks.
struct Engine {
    Engine(const Platform& platform, const std::filesystem::path& dataFolder);

    /// The data files that could not be read in full as they were loaded, in the order of loading.
    std::vector<UnreadableFile> unreadableFiles() const;

    Settings settings;
    GroupStore groups;
    WorkspaceStore workspaces;
    RuleStore rules;
    HotKeyCenter hotKeys;
    MinimumSizeCache minimumSizes;
    Arranger arranger;
    WorkspaceService workspaceService;
    RuleEngine ruleEngine;
};

} // namespace kestrun
