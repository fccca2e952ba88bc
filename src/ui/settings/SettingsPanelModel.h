#pragma once

#include "core/base/Signal.h"
#include "engine/stores/Settings.h"
#include "ui/kit/links/SettingsSection.h"
#include "ui/settings/Binding.h"

namespace kestrun {

class LoginItem;
class UpdateController;

/// What the settings window shows and changes. It outlives the window, which so reopens where it was left.
class SettingsPanelModel {
public:
    SettingsPanelModel(Settings& settings, LoginItem& loginItem);

    /// Null in a build without updates.
    UpdateController* updater = nullptr;
    std::function<void()> onLanguageChanged = [] {};
    std::function<void()> onRulesToggled = [] {};
    std::function<void()> onCheckSystemTiling = [] {};
    std::function<void()> onRestoreSystemTiling = [] {};
    std::function<void()> onOpenTilingSettings = [] {};
    std::function<bool()> canRestoreSystemTiling = [] { return false; };
    std::function<bool()> systemTilingOffWithoutRecord = [] { return false; };

    /// Any value may be different now. A change can be clamped or refused, so controls read theirs again.
    Signal<> changed;
    Signal<> sectionChanged;

    /// For changes made elsewhere, of which `Settings` tells nobody.
    void refresh() const { changed.emit(); }

    const Settings& settings() const { return settings_; }

    SettingsSection section() const { return section_; }
    void setSection(SettingsSection section);

    /// A property of `Settings`; `then` runs after each write.
    template <typename Value>
    Binding<Value> binding(Value (Settings::*get)() const, bool (Settings::*set)(Value),
                           std::function<void()> then = {}) {
        return {[this, get] { return (settings_.*get)(); },
                [this, set, then = std::move(then)](Value value) {
                    (settings_.*set)(value);
                    refresh();
                    if (then) then();
                }};
    }

    Binding<bool> launchAtLogin();

    /// Why the last change of `launchAtLogin` failed; none after a success.
    std::optional<std::string> loginError() const;

    Binding<bool> automaticallyChecksForUpdates();

    /// The usual sizes, and after them the current one if it is none of those.
    std::vector<GridSize> dragGridChoices() const;

    /// Whether the translucency setting is in effect.
    bool usesSlider() const;
    /// Whether anything at all can show through the panels on this desktop.
    bool canBlend() const;

private:
    Settings& settings_;
    LoginItem& loginItem_;
    SettingsSection section_ = SettingsSection::general;
    std::optional<std::string> loginFailure_;
    Subscription appearanceChanges_;
};

} // namespace kestrun
