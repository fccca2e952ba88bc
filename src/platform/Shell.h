#pragma once

#include <filesystem>

namespace kestrun {

/// Small favours of the desktop environment. None of them waits, and each does nothing where it can't.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void beep() = 0;

    /// Shows the file in the file manager, or at least its folder.
    virtual void reveal(const std::filesystem::path& file) = 0;

    /// Opens the desktop's own settings program, at the page on windows where it has one.
    virtual void openSystemSettings() = 0;
};

} // namespace kestrun
