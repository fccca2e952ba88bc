/*
 * Makes a uniquely named folder under the system's temporary one and resolves the names given to
 * its methods against it. Writing reports failure by throwing, whereas reading turns a failure
 * into an empty string.
 */
#include "support/TempDir.h"

#include "core/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace kestrun {

TempDir::TempDir() {
    auto name = (std::filesystem::temp_directory_path() / "kestrun-XXXXXX").native();
    // mkdtemp replaces the X's in place, so the string holds the real name afterwards.
    if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempDir::~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::filesystem::path& name, std::string_view contents) const {
    // Contents of exactly the largest size still go through Files.
    if (contents.size() > Files::largestFile) return writeOversized(path_ / name, contents);
    if (const auto error = Files::write(path_ / name, contents)) throw std::system_error(error, name);
}

/// Kestrun writes nothing that it wouldn't read back, but tests need such files all the same.
void TempDir::writeOversized(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Flushing here brings out a write error that the stream's destructor would swallow.
    if (!file.flush()) throw std::system_error(errno, std::generic_category(), path);
}

std::string TempDir::read(const std::filesystem::path& name) const {
    return Files::read(path_ / name).value_or("");
}

std::vector<std::string> TempDir::list(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_ / folder))
        names.push_back(entry.path().filename());
    // A directory is iterated in no particular order.
    std::ranges::sort(names);
    return names;
}

} // namespace kestrun
