#include "core/settings/SettingsFile.h"

#include "core/files/Files.h"
#include "core/files/UserFolders.h"

namespace kestrun::SettingsFile {
namespace {

namespace fs = std::filesystem;

bool isOwnFile(const fs::path& path) {
    return std::holds_alternative<Files::OwnFile>(Files::examine(path));
}

bool isMissing(const fs::path& path) {
    return std::holds_alternative<Files::Missing>(Files::examine(path));
}

/// Looks again once the file has arrived: in a folder that others can write to, another file may have been
/// put in its place meanwhile. The data files' loading sets such a one aside.
bool moveFile(const fs::path& source, const fs::path& destination) {
    if (Files::createFolders(destination.parent_path())) return false;
    std::error_code error;
    fs::rename(source, destination, error);
    if (error == std::errc::cross_device_link) {
        const auto contents = Files::readOwn(source);
        if (!contents || Files::write(destination, *contents) || !fs::remove(source, error)) return false;
        error.clear();
    }
    return !error && isOwnFile(destination);
}

/// Deletes only what it has seen to be litter, so a file that turns up meanwhile is safe.
void removeIfOnlyLitter(const fs::path& folder) {
    std::vector<fs::path> litter;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const auto name = entry->path().filename().native();
        if (!name.ends_with(".sock") && name != ".DS_Store") return;
        litter.push_back(entry->path());
    }
    if (error) return;
    for (const auto& path : litter) fs::remove(path, error);
    fs::remove(folder, error);
}

} // namespace

fs::path directory() {
    return UserFolders::data() / "Kestrun";
}

fs::path legacyDirectory() {
    return UserFolders::data() / "Tessellane";
}

fs::path settingsURL() {
    return directory() / "settings.json";
}

fs::path groupsURL() {
    return directory() / "groups.json";
}

fs::path workspacesURL() {
    return directory() / "workspaces.json";
}

fs::path rulesURL() {
    return directory() / "rules.json";
}

AppSettings migrate(const PreferenceReader& read) {
    AppSettings settings;
    const auto take = [&read]<typename T>(const char* key, T& field) {
        field = valueAs<T>(read(key)).value_or(field);
    };
    take("gap", settings.gap);
    take("includeMinimized", settings.includeMinimized);
    take("linkedResize", settings.linkedResize);
    take("rulesEnabled", settings.rulesEnabled);
    take("dragModifier", settings.dragModifier);
    if (const auto cols = valueAs<std::int64_t>(read("dragGridCols")))
        if (const auto rows = valueAs<std::int64_t>(read("dragGridRows"))) settings.dragGrid = {*cols, *rows};
    if (const auto code = valueAs<std::string>(read("appLanguage")))
        settings.language = fromRawValue<AppLanguage>(*code).value_or(settings.language);
    settings.clamp();
    return settings;
}

std::vector<std::string> migrateLegacyDirectory(const fs::path& from, const fs::path& to) {
    std::vector<std::string> moved;
    // Nothing in a folder of another account, or behind a link of one, is ours. Neither is a file of
    // another account in our own folder, so it stays where it is.
    if (!Files::isOwnFolder(from)) return moved;
    for (const auto* name : dataFileNames)
        if (isOwnFile(from / name) && isMissing(to / name) && moveFile(from / name, to / name))
            moved.emplace_back(name);
    removeIfOnlyLitter(from);
    return moved;
}

} // namespace kestrun::SettingsFile
