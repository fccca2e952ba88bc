#pragma once

#include "core/settings/PreferencesFile.h"
#include "platform/DataFile.h"
#include "platform/Preferences.h"

namespace kestrun {

/// Preferences in a JSON file, which is read once and rewritten on every real change.
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(std::filesystem::path fileURL = PreferencesFile::url());

    std::optional<PreferenceValue> value(const std::string& key) const override;
    void set(const std::string& key, PreferenceValue value) override;
    void remove(const std::string& key) override;
    std::optional<UnreadableFile> unreadable() const override { return file_.unreadable(); }

private:
    void save();

    DataFile file_;
    PreferencesFile::Values values_;
};

} // namespace kestrun
