#include "platform/linux/services/tiling/TilingSwitch.h"

#include "core/files/Files.h"
#include "core/files/UserFolders.h"
#include "core/text/Concat.h"
#include "platform/Log.h"
#include "platform/linux/services/gio/SessionBus.h"
#include "platform/linux/services/tiling/IniText.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr Log tilingLog{"SystemTiling"};

constexpr SessionBus::Method pingDconf{"ca.desrt.dconf", "/", "org.freedesktop.DBus.Peer", "Ping"};
constexpr SessionBus::Method reconfigureKWin{"org.kde.KWin", "/KWin", "org.kde.KWin", "reconfigure"};

constexpr SessionBus::Method xfconf(const char* method) {
    return {"org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf", method};
}

constexpr std::string_view kwinFile = "kwinrc";
constexpr std::string_view kwinGroup = "Windows";

/// Null unless the schema is installed and has the key; GSettings would abort the program otherwise.
GLibOwned<GSettings> settingsWithKey(const char* schemaID, const char* key) {
    auto* const source = g_settings_schema_source_get_default();
    if (!source) return nullptr;
    const GLibOwned<GSettingsSchema> schema(g_settings_schema_source_lookup(source, schemaID, TRUE));
    if (!schema || !g_settings_schema_has_key(schema.get(), key)) return nullptr;
    return GLibOwned<GSettings>(g_settings_new_full(schema.get(), nullptr, nullptr));
}

/// Whether a write would reach other programs, and in good time.
bool canStore(GSettings* settings) {
    GObject* found = nullptr;
    g_object_get(settings, "backend", &found, nullptr);
    const GLibOwned<GObject> backend(found);
    const std::string_view kind = G_OBJECT_TYPE_NAME(backend.get());
    // Waiting for dconf has no time limit of its own, so first see that it answers.
    if (kind == "DConfSettingsBackend") return SessionBus::call(pingDconf) != nullptr;
    return kind != "GMemorySettingsBackend";
}

std::optional<bool> truth(const GLibOwned<GVariant>& value) {
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE_BOOLEAN)) return std::nullopt;
    return g_variant_get_boolean(value.get()) != 0;
}

/// The one value of a reply, or null when the reply is not of that type.
GLibOwned<GVariant> content(const GLibOwned<GVariant>& reply, const char* type) {
    if (!reply || !g_variant_is_of_type(reply.get(), G_VARIANT_TYPE(type))) return nullptr;
    return GLibOwned<GVariant>(g_variant_get_child_value(reply.get(), 0));
}

/// The user's folder first, then those with the distribution's defaults.
std::vector<std::filesystem::path> configFolders() {
    std::vector folders{UserFolders::config()};
    for (const auto* folder = g_get_system_config_dirs(); *folder; ++folder) folders.emplace_back(*folder);
    return folders;
}

bool meansOff(const std::string& value) {
    return std::ranges::any_of(std::array{"false", "off", "no", "0"}, [&](const char* word) {
        return g_ascii_strcasecmp(value.c_str(), word) == 0;
    });
}

} // namespace

std::optional<bool> GSettingsSwitch::read() const {
    const auto settings = settingsWithKey(schema, key);
    if (!settings) return std::nullopt;
    return truth(GLibOwned<GVariant>(g_settings_get_value(settings.get(), key)));
}

void GSettingsSwitch::write(bool enabled) const {
    if (!read().has_value()) return;
    const auto settings = settingsWithKey(schema, key);
    if (!canStore(settings.get())) return;
    g_settings_set_boolean(settings.get(), key, enabled);
    g_settings_sync();
}

std::optional<bool> XfconfSwitch::read() const {
    const auto boxed =
        content(SessionBus::call(xfconf("GetProperty"), g_variant_new("(ss)", channel, property)), "(v)");
    if (!boxed) return std::nullopt;
    return truth(GLibOwned<GVariant>(g_variant_get_variant(boxed.get())));
}

void XfconfSwitch::write(bool enabled) const {
    SessionBus::call(xfconf("SetProperty"),
                     g_variant_new("(ssv)", channel, property, g_variant_new_boolean(enabled)));
}

std::optional<bool> KWinSwitch::read() const {
    for (const auto& folder : configFolders())
        if (const auto value = IniText::value(Files::read(folder / kwinFile).value_or(""), kwinGroup, key))
            return !meansOff(*value);
    return true;
}

void KWinSwitch::write(bool enabled) const {
    const auto file = UserFolders::config() / kwinFile;
    const auto before = Files::exists(file) ? Files::read(file) : std::string();
    if (!before) return;

    auto error = Files::write(file, IniText::withValue(*before, kwinGroup, key, concat(enabled)));
    // Unless KWin has heard of it, the file would read as changed while the tiling goes on as before.
    if (!error && !SessionBus::call(reconfigureKWin)) error = Files::write(file, *before);
    if (error) tilingLog.error(concat("could not write ", kwinFile, ": ", error.message()));
}

} // namespace kestrun
