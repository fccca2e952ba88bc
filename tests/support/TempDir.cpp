#include "support/TempDir.h"

#include "core/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace kestrun {

TempDir::TempDir() {
    auto name = (std::filesystem::temp_directory_path() / "kestrun-XXXXXX").native();
    if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::filesystem::path& name, std::string_view contents) const {
    if (const auto error = Files::write(path_ / name, contents)) throw std::system_error(error, name);
}

std::string TempDir::read(const std::filesystem::path& name) const {
    return Files::read(path_ / name).value_or("");
}

std::vector<std::string> TempDir::list(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_ / folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace kestrun
