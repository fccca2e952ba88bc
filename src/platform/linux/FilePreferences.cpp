/*
 * Answers reads from values in memory, loaded once at construction; a change goes to memory first,
 * then the file is rewritten whole.
 */
#include "platform/linux/FilePreferences.h"

namespace kestrun {

// `file_` must be declared before `values_`, whose initialiser loads through it. A missing or
// unreadable file gives no values.
FilePreferences::FilePreferences(std::filesystem::path fileURL)
    : file_(std::move(fileURL), {Log("Settings"), "preferences"}, {"環境設定", "preferences"}),
      values_(file_.load(PreferencesFile::decode).value_or(PreferencesFile::Values{})) {}

std::optional<PreferenceValue> FilePreferences::value(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void FilePreferences::set(const std::string& key, PreferenceValue value) {
    // A missing key equals no value, so its first `set` is saved.
    if (this->value(key) == value) return;
    values_[key] = std::move(value);
    save();
}

void FilePreferences::remove(const std::string& key) {
    if (values_.erase(key) > 0) save();
}

void FilePreferences::save() {
    file_.save(PreferencesFile::encode(values_));
}

} // namespace kestrun
