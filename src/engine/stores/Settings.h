#pragma once

#include "core/settings/AppSettings.h"
#include "core/settings/DragModifier.h"
#include "core/shortcuts/Command.h"
#include "platform/DataFile.h"

#include <array>

namespace kestrun {

class Preferences;

/// The one way to read and change the user's settings.
///
/// A setter brings its value into range, and writes settings.json if the record is then different. It returns
/// whether the file holds the settings; after a failure, which is logged, they stay changed in memory.
/// Nobody is told of a change: each user reads a setting at the moment it acts.
class Settings {
public:
    static constexpr std::array gapChoices{0, 4, 8, 12, 16, 24, 32};

    /// Loads the file, or without one takes over what an earlier version kept in `defaults`. Then hands the
    /// language to `Localization` and the panels' look to `PanelAppearance`.
    Settings(std::filesystem::path fileURL, Preferences& defaults);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    const AppSettings& values() const { return values_; }
    const std::filesystem::path& fileURL() const { return file_.path(); }
    /// settings.json as the start found it, if it could not be read in full.
    std::optional<UnreadableFile> unreadable() const { return file_.unreadable(); }

    double gap() const { return static_cast<double>(values_.gap); }
    /// Drops the fraction.
    bool setGap(double points);

    bool includeMinimized() const { return values_.includeMinimized; }
    bool setIncludeMinimized(bool on) { return assign(&AppSettings::includeMinimized, on); }

    bool linkedResize() const { return values_.linkedResize; }
    bool setLinkedResize(bool on) { return assign(&AppSettings::linkedResize, on); }

    bool rulesEnabled() const { return values_.rulesEnabled; }
    bool setRulesEnabled(bool on) { return assign(&AppSettings::rulesEnabled, on); }

    bool dragEnabled() const { return values_.dragEnabled; }
    bool setDragEnabled(bool on) { return assign(&AppSettings::dragEnabled, on); }

    bool checkSystemTiling() const { return values_.checkSystemTiling; }
    bool setCheckSystemTiling(bool on) { return assign(&AppSettings::checkSystemTiling, on); }

    const std::vector<std::string>& systemTilingTurnedOff() const { return values_.systemTilingTurnedOff; }
    bool setSystemTilingTurnedOff(std::vector<std::string> list) {
        return assign(&AppSettings::systemTilingTurnedOff, std::move(list));
    }

    bool onboardingCompleted() const { return values_.onboardingCompleted; }
    bool setOnboardingCompleted(bool on) { return assign(&AppSettings::onboardingCompleted, on); }

    bool panelKeepOpen() const { return values_.panelKeepOpen; }
    bool setPanelKeepOpen(bool on) { return assign(&AppSettings::panelKeepOpen, on); }

    bool panelUsesGrid() const { return values_.panelUsesGrid; }
    bool setPanelUsesGrid(bool on) { return assign(&AppSettings::panelUsesGrid, on); }

    GridSize panelGrid() const { return values_.panelGrid; }
    bool setPanelGrid(GridSize size) { return assign(&AppSettings::panelGrid, size); }

    GridSize dragGrid() const { return values_.dragGrid; }
    bool setDragGrid(GridSize size) { return assign(&AppSettings::dragGrid, size); }

    ZoneLayout zoneLayout() const { return values_.zoneLayout; }
    bool setZoneLayout(ZoneLayout layout) { return assign(&AppSettings::zoneLayout, layout); }

    const std::vector<PlacementFavorite>& favorites() const { return values_.favorites; }
    bool setFavorites(std::vector<PlacementFavorite> list) {
        return assign(&AppSettings::favorites, std::move(list));
    }

    DragModifier dragModifier() const;
    bool setDragModifier(DragModifier modifier);

    AppLanguage language() const { return values_.language; }
    /// Applies to every text that is built from now on.
    bool setLanguage(AppLanguage language);

    PanelBackground panelBackground() const { return values_.panelBackground; }
    bool setPanelBackground(PanelBackground background);

    double panelTranslucency() const { return values_.panelTranslucency; }
    bool setPanelTranslucency(double translucency);

    const ShortcutSettings& shortcuts() const { return values_.shortcuts; }
    /// The shortcut in effect: the user's, else the built-in one unless the user removed it.
    std::optional<KeyCombo> shortcut(const Command& command) const;
    /// None leaves the command without a shortcut.
    bool setShortcut(const std::optional<KeyCombo>& combo, const Command& command);
    bool resetShortcut(const Command& command);
    bool resetAllShortcuts() { return assign(&AppSettings::shortcuts, ShortcutSettings{}); }

    /// The first command, other than `except`, that answers to `combo`.
    std::optional<Command> command(const KeyCombo& combo, const Command& except) const;

private:
    template <typename T>
    bool assign(T AppSettings::*field, T value) {
        auto changed = values_;
        changed.*field = std::move(value);
        return adopt(std::move(changed));
    }

    void load();
    bool adopt(AppSettings values);
    bool save();

    DataFile file_;
    Preferences& defaults_;
    AppSettings values_;
    bool isSaved_ = true;
};

} // namespace kestrun
