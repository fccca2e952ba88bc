/*
 * Builds a settings controller over the fixture's ui, platform and settings, and gives tests short
 * ways to find widgets and read what was saved. The controller's apply callback registers the
 * current shortcuts and returns the refused commands, while suspend unregisters them.
 */
#pragma once

#include "core/settings/SettingsFile.h"
#include "support/ui/Snapshot.h"
#include "support/ui/UITest.h"
#include "support/ui/User.h"
#include "support/ui/Widgets.h"
#include "ui/settings/SettingsPanelController.h"

#include <gmock/gmock.h>

namespace kestrun {

/// The settings window, with global shortcuts that only note their command.
struct SettingsWindowTest : UITest {
    QWidget* window() const { return controller.window(); }
    QWidget* find(std::string_view text) const { return Widgets::withText(window(), text); }
    std::vector<std::string> texts() const { return Widgets::texts(window()); }
    // Decodes the saved file instead of asking settings, so a change that was never written shows
    // up.
    AppSettings stored() const { return SettingsFile::decode(dataFolder.read("settings.json")).value(); }

    // Clearing first keeps a repeated call from colliding with its own earlier keys.
    std::vector<Command> registerShortcuts() {
        engine.hotKeys.unregisterAll();
        std::vector<Command> failed;
        for (const auto& command : Command::allCases()) {
            const auto combo = settings.shortcut(command);
            const auto note = [this, command] { performed.push_back(command.id()); };
            if (combo && !engine.hotKeys.registerShortcut(*combo, note)) failed.push_back(command);
        }
        return failed;
    }

    // Declared before the controller, so it outlives the callbacks that reach it through this.
    std::vector<std::string> performed;
    SettingsPanelController controller{ui,
                                       platform,
                                       settings,
                                       {.apply = [this] { return registerShortcuts(); },
                                        .suspend = [this] { engine.hotKeys.unregisterAll(); }}};
    SettingsPanelModel& model = controller.model();
};

} // namespace kestrun
