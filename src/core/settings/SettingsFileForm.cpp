// The half of `SettingsFile` that reads and writes JSON.

#include "core/settings/SettingsFile.h"

#include "core/base/Overloaded.h"
#include "core/files/Files.h"
#include "core/json/ModelForms.h"

#include <algorithm>

namespace kestrun {
namespace {

using Strings = std::vector<std::string>;
using AssignedShortcuts = decltype(ShortcutSettings::assigned);

/// In the order in which they are written.
constexpr auto modifierFlags = std::to_array<std::pair<const char*, bool KeyCombo::*>>({
    {"control", &KeyCombo::control},
    {"option", &KeyCombo::option},
    {"shift", &KeyCombo::shift},
    {"command", &KeyCombo::command},
});

/// Calls `visit(key, field)` for every setting, so that reading and writing can't disagree.
void forEachSetting(auto& settings, auto visit) {
    // The strings are the keys in the file, and the type of each field picks the form that reads
    // and writes it. Under a renamed key, the value in an existing file is no longer found and the
    // default takes its place.
    visit("gap", settings.gap);
    visit("includeMinimized", settings.includeMinimized);
    visit("linkedResize", settings.linkedResize);
    visit("rulesEnabled", settings.rulesEnabled);
    visit("dragEnabled", settings.dragEnabled);
    visit("checkSystemTiling", settings.checkSystemTiling);
    visit("systemTilingTurnedOff", settings.systemTilingTurnedOff);
    visit("onboardingCompleted", settings.onboardingCompleted);
    visit("panelKeepOpen", settings.panelKeepOpen);
    visit("panelUsesGrid", settings.panelUsesGrid);
    visit("panelGrid", settings.panelGrid);
    visit("shortcuts", settings.shortcuts);
    visit("zoneLayout", settings.zoneLayout);
    visit("dragModifier", settings.dragModifier);
    visit("dragGrid", settings.dragGrid);
    // `storedLanguage` looks this key up by its own literal, so the two have to change together.
    visit("language", settings.language);
    // `dropsUserData` repeats this key and `shortcuts` as literals, and has to follow a change to
    // either.
    visit("favorites", settings.favorites);
    visit("panelBackground", settings.panelBackground);
    visit("panelTranslucency", settings.panelTranslucency);
}

} // namespace

template <>
struct Json::Form<KeyCombo> {
    // Only `keyCode` is required. Bad `modifiers` count as none held and a bad `tap` as no tap, so
    // the combo itself survives.
    static KeyCombo read(const Value& value) {
        KeyCombo combo{.keyCode = required<std::int64_t>(value, "keyCode")};
        const auto held = ifValid<Strings>(value, "modifiers").value_or(Strings{});
        // Unknown names are ignored and repeated ones do no harm: "shift", "shift", "hyper" counts
        // 2 for shift and 0 for the others, which sets shift alone.
        for (const auto& [name, flag] : modifierFlags) combo.*flag = std::ranges::count(held, name) > 0;
        combo.tap = ModifierTap::fromRawValue(ifValid<std::string>(value, "tap").value_or(""));
        return combo;
    }

    static Value write(const KeyCombo& combo) {
        Strings held;
        // The table sets the order, not the file that was read: "command", "control" comes back as
        // "control", "command".
        for (const auto& [name, flag] : modifierFlags)
            if (combo.*flag) held.emplace_back(name);
        Value object{{"keyCode", combo.keyCode}, {"modifiers", Json::write(held)}};
        // The member is left out when there is no tap, which `read` turns back into none.
        if (combo.tap) object["tap"] = combo.tap->rawValue();
        return object;
    }
};

template <>
struct Json::Form<ShortcutSettings> {
    static ShortcutSettings read(const Value& value) {
        // Each list falls back by itself, so malformed `assigned` shortcuts don't take the
        // `cleared` ones with them.
        return {ifValid<AssignedShortcuts>(value, "assigned").value_or(AssignedShortcuts{}),
                ifValid<Strings>(value, "cleared").value_or(Strings{})};
    }

    static Value write(const ShortcutSettings& shortcuts) {
        return {{"assigned", Json::write(shortcuts.assigned)}, {"cleared", Json::write(shortcuts.cleared)}};
    }
};

template <>
struct Json::Form<PlacementFavorite::Placement> {
    static PlacementFavorite::Placement read(const Value& value) {
        // The names here have to match those in `write`. The last return handles `preset` without
        // testing for it, so a further name needs its own branch above that return.
        const auto [name, payload] = readCase(value, {"slot", "preset", "arrangement"});
        if (name == "slot") return required<GridSlot>(payload, unlabeled);
        if (name == "arrangement") return required<TileArrangement>(payload, unlabeled);
        // The preset sits under the unlabeled key and `step` beside it. Both are required, and the
        // range of `step` is not checked here.
        return PlacementFavorite::Preset{required<PresetCommand>(payload, unlabeled),
                                         required<std::int64_t>(payload, "step")};
    }

    static Value write(const PlacementFavorite::Placement& placement) {
        // `std::visit` needs a handler for each alternative, so a new kind of placement doesn't
        // compile until it is given one here.
        return std::visit(Overloaded{
                              [](const GridSlot& slot) {
                                  return writeCase("slot", {{unlabeled, Json::write(slot)}});
                              },
                              [](const PlacementFavorite::Preset& fixed) {
                                  return writeCase("preset", {{unlabeled, Json::write(fixed.preset)},
                                                              {"step", fixed.step}});
                              },
                              [](TileArrangement arrangement) {
                                  return writeCase("arrangement", {{unlabeled, Json::write(arrangement)}});
                              },
                          },
                          placement.value);
    }
};

template <>
struct Json::Form<PlacementFavorite> {
    // Nothing is filled in for a missing member: a favourite without an id, a name or a placement
    // is an error, which `dropsUserData` can then report.
    static PlacementFavorite read(const Value& value) {
        return {required<Uuid>(value, "id"), required<std::string>(value, "name"),
                required<PlacementFavorite::Placement>(value, "placement")};
    }

    static Value write(const PlacementFavorite& favorite) {
        return {{"id", Json::write(favorite.id)},
                {"name", favorite.name},
                {"placement", Json::write(favorite.placement)}};
    }
};

template <>
struct Json::Form<AppSettings> {
    static AppSettings read(const Value& value) {
        // The fresh object supplies the defaults, since each field falls back to what it already
        // holds. If `gap` is a string, it keeps its default while the other settings are still
        // read.
        AppSettings settings;
        forEachSetting(settings, [&value]<typename T>(const char* key, T& field) {
            field = ifValid<T>(value, key).value_or(field);
        });
        // Runs after all the fields are filled, because a value of the right type can still be out
        // of range.
        settings.clamp();
        return settings;
    }

    static Value write(const AppSettings& settings) {
        auto object = Value::object();
        forEachSetting(settings,
                       [&object](const char* key, const auto& field) { object[key] = Json::write(field); });
        return object;
    }
};

std::string SettingsFile::encode(const AppSettings& settings) {
    return Json::print(Json::write(settings), Json::Style::prettyWithEscapedSlashes);
}

std::optional<AppSettings> SettingsFile::decode(std::string_view text, ReadFailure* failure) {
    return Json::decode<AppSettings>(text, failure);
}

AppLanguage SettingsFile::storedLanguage() {
    // kstr asks this for its messages, and needs nothing else of the file.
    const auto language = Json::parseMember(Files::readOwn(settingsURL()).value_or(""), "language");
    // Goes through the form of the whole settings, so a malformed language falls back just as it
    // does in `decode`. The other fields keep their defaults and are thrown away.
    return language ? Json::read<AppSettings>(*language).language : AppSettings{}.language;
}

// Reads the same members as `decode`, but with `ifPresent`, which reports a malformed value by
// throwing where `ifValid` falls back silently. Any `Json::Error` means true, including one from
// parsing the text.
bool SettingsFile::dropsUserData(std::string_view text, ReadFailure* why) {
    try {
        const auto settings = Json::parse(text);
        // The result is not needed; the call is made for the error it may throw.
        Json::ifPresent<std::vector<PlacementFavorite>>(settings, "favorites");
        if (const auto* shortcuts = Json::member(settings, "shortcuts")) {
            try {
                Json::ifPresent<AssignedShortcuts>(*shortcuts, "assigned");
            } catch (Json::Error& error) {
                // Adds the outer key, since the inner read knows only `assigned`. The error is
                // caught by reference, so the bare `throw` passes on the same object with the key
                // added.
                error.within("shortcuts");
                throw;
            }
        }
        return false;
    } catch (const Json::Error& error) {
        // `why` is optional, and is left untouched when the result is false.
        if (why) *why = Json::describe(error);
        return true;
    }
}

} // namespace kestrun
