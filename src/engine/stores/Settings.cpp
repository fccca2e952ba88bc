/*
 * Loads the settings once and funnels each later change through adopt, which clamps a changed
 * copy, compares it with the current values and saves only a difference. Language and panel look
 * are also pushed to Localization and PanelAppearance, at the start and by their setters, whether
 * or not the save succeeded. The earlier preferences are read only when there is no file, and
 * their keys are removed only after a successful write.
 */
#include "engine/stores/Settings.h"

#include "core/settings/SettingsFile.h"
#include "engine/stores/PanelAppearance.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <cmath>

namespace kestrun {
namespace {

constexpr Log settingsLog("Settings");
constexpr const char* languagesKey = "AppleLanguages";

std::optional<Command> commandWithID(const std::string& id) {
    for (const auto& command : Command::allCases())
        if (command.id() == id) return command;
    return std::nullopt;
}

} // namespace

Settings::Settings(std::filesystem::path fileURL, Preferences& defaults)
    : file_(std::move(fileURL), {settingsLog, "settings"},
            {"設定", "settings", "お気に入りの位置", "favorite placements"}),
      defaults_(defaults) {
    load();
    Localization::setSetting(values_.language);
    PanelAppearance::shared().setBackground(values_.panelBackground);
    PanelAppearance::shared().setTranslucency(values_.panelTranslucency);
}

bool Settings::setGap(double points) {
    // NaN passes through clamp unchanged, and converting it to an integer is undefined, so it is
    // turned away here and the last save's result is returned.
    if (std::isnan(points)) return isSaved_;
    // Clamping comes before the conversion, so the value fits the integer: -3 becomes 0, and 12.7
    // becomes 12 if maxGap allows it.
    const auto inRange = std::clamp<double>(points, 0, AppSettings::maxGap);
    return assign(&AppSettings::gap, static_cast<std::int64_t>(inRange));
}

DragModifier Settings::dragModifier() const {
    // The modifier is stored as text, so a value that matches no known modifier reads as shift.
    return fromRawValue<DragModifier>(values_.dragModifier).value_or(DragModifier::shift);
}

bool Settings::setDragModifier(DragModifier modifier) {
    return assign(&AppSettings::dragModifier, std::string(rawValue(modifier)));
}

bool Settings::setLanguage(AppLanguage language) {
    const bool saved = assign(&AppSettings::language, language);
    Localization::setSetting(language);
    if (language == AppLanguage::system)
        defaults_.remove(languagesKey);
    else
        defaults_.set(languagesKey, std::vector{std::string(rawValue(language))});
    return saved;
}

bool Settings::setPanelBackground(PanelBackground background) {
    const bool saved = assign(&AppSettings::panelBackground, background);
    PanelAppearance::shared().setBackground(background);
    return saved;
}

bool Settings::setPanelTranslucency(double translucency) {
    const bool saved = assign(&AppSettings::panelTranslucency, translucency);
    // Takes the value from values_ and not from the argument, because adopt may have clamped it.
    PanelAppearance::shared().setTranslucency(values_.panelTranslucency);
    return saved;
}

std::optional<KeyCombo> Settings::shortcut(const Command& command) const {
    return values_.shortcuts.combo(command.id(), command.defaultShortcut());
}

bool Settings::setShortcut(const std::optional<KeyCombo>& combo, const Command& command) {
    auto changed = values_;
    changed.shortcuts.set(combo, command.id(), command.defaultShortcut());
    return adopt(std::move(changed));
}

bool Settings::resetShortcut(const Command& command) {
    auto changed = values_;
    changed.shortcuts.reset(command.id());
    return adopt(std::move(changed));
}

std::optional<Command> Settings::command(const KeyCombo& combo, const Command& except) const {
    std::vector<std::string> ids;
    for (const auto& command : Command::allCases()) ids.push_back(command.id());
    const auto builtIn = [](const std::string& id) { return commandWithID(id).value().defaultShortcut(); };
    const auto owner = values_.shortcuts.owner(combo, except.id(), ids, builtIn);
    return owner ? commandWithID(*owner) : std::nullopt;
}

void Settings::load() {
    std::optional<ReadFailure> dropped;
    const auto stored = file_.load([&](std::string_view text, ReadFailure* failure) {
        // Text can decode and still lose some of the user's data. That reason is kept aside, and
        // used below only if decoding succeeds.
        if (ReadFailure why; SettingsFile::dropsUserData(text, &why)) dropped = std::move(why);
        return SettingsFile::decode(text, failure);
    });
    if (stored) {
        values_ = *stored;
        if (dropped) file_.markPartlyUnreadable(std::move(*dropped));
        return;
    }
    // An unreadable file is set aside by this first save, which the start tells of.
    if (!file_.exists())
        values_ = SettingsFile::migrate([this](const std::string& key) { return defaults_.value(key); });
    save();
}

bool Settings::adopt(AppSettings values) {
    values.clamp();
    // Equal values write nothing and give the result of the last save, which is false after a
    // failure.
    if (values == values_) return isSaved_;
    values_ = std::move(values);
    return save();
}

bool Settings::save() {
    isSaved_ = static_cast<bool>(file_.save(SettingsFile::encode(values_)));
    // The earlier keys go only once the file holds the settings; after a failed write they are
    // still there for the next start.
    if (isSaved_)
        for (const auto* key : SettingsFile::legacyKeys) defaults_.remove(key);
    return isSaved_;
}

} // namespace kestrun
