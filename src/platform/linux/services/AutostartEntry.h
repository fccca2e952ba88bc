#pragma once

#include "platform/LoginItem.h"

#include <filesystem>

namespace kestrun {

/// The XDG autostart entry that starts Kestrun at login.
class AutostartEntry final : public LoginItem {
public:
    /// The user's entry for the running executable.
    AutostartEntry();
    AutostartEntry(std::filesystem::path file, std::filesystem::path executable)
        : file_(std::move(file)), executable_(std::move(executable)) {}

    /// The file that a link of /proc, such as /proc/self/exe, names; also after an upgrade put a new file in
    /// the place of the one that is running.
    static std::filesystem::path fileBehind(const std::filesystem::path& link);

    /// An entry that the desktop's own settings have switched off, or that starts another copy, reads as off.
    bool isEnabled() override;
    std::optional<std::string> setEnabled(bool enabled) override;

private:
    std::error_code write() const;

    std::filesystem::path file_;
    std::filesystem::path executable_;
};

} // namespace kestrun
