/*
 * Backs the settings controls with getters that read the live value and setters that write it and
 * then emit `changed`, so that each control shows what was really accepted.
 */
#include "ui/settings/SettingsPanelModel.h"

#include "engine/stores/PanelAppearance.h"
#include "platform/LoginItem.h"
#include "ui/kit/links/UpdateController.h"

#include <algorithm>

namespace kestrun {

SettingsPanelModel::SettingsPanelModel(Settings& settings, LoginItem& loginItem)
    : settings_(settings), loginItem_(loginItem),
      appearanceChanges_(PanelAppearance::shared().changed.connect([this] { refresh(); })) {}

void SettingsPanelModel::setSection(SettingsSection section) {
    // Stored before the signal, so that listeners find the new section. Choosing the current one
    // again emits nothing.
    if (std::exchange(section_, section) != section) sectionChanged.emit();
}

Binding<bool> SettingsPanelModel::launchAtLogin() {
    return {[this] { return loginItem_.isEnabled(); },
            [this](bool on) {
                // Overwritten by each attempt, so a success clears an earlier error. It must
                // precede `refresh`, whose listeners may read `loginError`.
                loginFailure_ = loginItem_.setEnabled(on);
                refresh();
            }};
}

std::optional<std::string> SettingsPanelModel::loginError() const {
    if (!loginFailure_) return std::nullopt;
    return L("ログイン時の起動を設定できませんでした：", "Couldn't change Launch at Login: ") +
           *loginFailure_;
}

Binding<bool> SettingsPanelModel::automaticallyChecksForUpdates() {
    // Without an updater this reads as off and a write changes nothing, though the controls are
    // still told to read again.
    return {[this] { return updater && updater->automaticallyChecksForUpdates(); },
            [this](bool on) {
                if (updater) updater->setAutomaticallyChecksForUpdates(on);
                refresh();
            }};
}

std::vector<GridSize> SettingsPanelModel::dragGridChoices() const {
    std::vector choices(usualGridSizes.begin(), usualGridSizes.end());
    const GridSize current = settings_.dragGrid();
    // Without this a current size outside the usual ones would be missing from the choices.
    if (std::ranges::find(choices, current) == choices.end()) choices.push_back(current);
    return choices;
}

bool SettingsPanelModel::usesSlider() const {
    return !PanelAppearance::shared().isOpaque();
}

bool SettingsPanelModel::canBlend() const {
    return PanelAppearance::shared().canBlend();
}

} // namespace kestrun
