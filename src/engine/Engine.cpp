/*
 * Wires the stores and services to one platform and one data folder, and collects what the stores
 * report as unreadable. The services receive the stores and the shared `arranger`, so they work on
 * the same state.
 */
#include "engine/Engine.h"

#include "core/settings/SettingsFile.h"

namespace kestrun {

// Only the file names come from the default locations; the folder is the caller's. Members are
// initialised in the order of their declaration in the class, not the order written here.
Engine::Engine(const Platform& platform, const std::filesystem::path& dataFolder)
    : settings(dataFolder / SettingsFile::settingsURL().filename(), platform.preferences),
      groups(dataFolder / SettingsFile::groupsURL().filename(), platform.preferences),
      workspaces(dataFolder / SettingsFile::workspacesURL().filename()),
      rules(dataFolder / SettingsFile::rulesURL().filename()),
      hotKeys(platform.hotKeys, platform.input, platform.keyboardLayout), minimumSizes(platform.preferences),
      arranger(WindowService(platform.accessibility, platform.applications, platform.scheduler),
               ScreenService(platform.screens), settings, minimumSizes, platform.scheduler),
      workspaceService(arranger, settings, platform.installedApplications, platform.scheduler),
      ruleEngine(rules, arranger, settings, platform.scheduler) {}

std::vector<UnreadableFile> Engine::unreadableFiles() const {
    std::vector<UnreadableFile> files;
    // The elements of a braced list are const, so each is copied into `file`, and the move empties
    // only that copy.
    for (auto file :
         {settings.unreadable(), groups.unreadable(), workspaces.unreadable(), rules.unreadable()})
        if (file) files.push_back(std::move(*file));
    return files;
}

} // namespace kestrun
