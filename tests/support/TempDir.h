#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// A fresh folder that is deleted, with everything in it, when this is dropped.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Creates the folders on the way too.
    void write(const std::filesystem::path& name, std::string_view contents) const;

    /// Empty for a file that isn't there.
    std::string read(const std::filesystem::path& name) const;

    /// The sorted names in this folder, or in one below it.
    std::vector<std::string> list(const std::filesystem::path& folder = {}) const;

private:
    static void writeOversized(const std::filesystem::path& path, std::string_view contents);

    std::filesystem::path path_;
};

} // namespace kestrun
