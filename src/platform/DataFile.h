#pragma once

#include "platform/Log.h"
#include "platform/UnreadableFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// A file that its owner reads once and rewrites whole on every change.
///
/// One typing mistake can make such a file unreadable. It is then set aside as "<name>.unreadable" before
/// the first overwrite, and while that can't be done the file is not written at all. What is not a file of
/// the user's (another account's file or link, a folder, a pipe) is set aside at once and never read.
class DataFile {
public:
    /// How the file appears in the log.
    struct Logging {
        Log log;
        /// Completes "failed to save …".
        std::string_view subject;
        bool reasonIsPrivate = false;
    };

    /// The file and what it holds, as the user is told that it would grow too large: "ワークスペース" and
    /// "workspaces", twice. Without items, the user has nothing of it to remove.
    struct Words {
        std::string_view fileJa, fileEn;
        std::string_view itemsJa = {}, itemsEn = {};
    };

    DataFile(std::filesystem::path path, Logging logging, Words words)
        : path_(std::move(path)), logging_(logging), words_(words) {}

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    /// What `decode(contents, ReadFailure*)` makes of the contents; none, as from `decode`, when the file is
    /// missing or unreadable. Why it was unreadable is kept for `unreadable`.
    template <typename Decode>
    auto load(Decode decode) {
        ReadFailure failure;
        const auto contents = read(failure);
        auto value = contents ? decode(*contents, &failure) : std::nullopt;
        needsSettingAside_ = !value && exists();
        if (needsSettingAside_ || setAsideAtOnce_) failure_ = std::move(failure);
        return value;
    }

    /// Has the contents set aside before the first overwrite although they loaded: part of them was dropped.
    void markPartlyUnreadable(ReadFailure why) {
        needsSettingAside_ = true;
        failure_ = std::move(why);
        partly_ = true;
    }

    /// The file as it was found at the load, if it could not be read in full, and where it is kept now.
    std::optional<UnreadableFile> unreadable() const;

    /// Whether the file was written, and if not, why: the reason is for the user, who may be told.
    struct SaveResult {
        std::optional<std::string> failure;
        explicit operator bool() const { return !failure; }
    };

    /// A failure is logged; the file is then as it was. Contents that a start would not read, for their size,
    /// are refused before anything is touched.
    SaveResult save(std::string_view contents);

private:
    std::optional<std::string> read(ReadFailure& failure);
    /// Why the file could not be set aside, if it could not.
    std::optional<std::string> setAside();
    void logFailure(std::string_view reason) const;
    SaveResult refuseAsTooLarge() const;

    std::filesystem::path path_;
    Logging logging_;
    Words words_;
    bool needsSettingAside_ = false;
    std::optional<ReadFailure> failure_;
    bool partly_ = false;
    /// Set when it was not the user's own file, and so set aside as it was found.
    bool setAsideAtOnce_ = false;
    /// Where it was set aside; none if that failed.
    std::optional<std::filesystem::path> keptAs_;
};

} // namespace kestrun
