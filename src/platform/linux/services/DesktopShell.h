#pragma once

#include "platform/Shell.h"

namespace kestrun {

class X11Connection;

/// The bell, the file manager and the settings program of a freedesktop.org desktop.
class DesktopShell final : public Shell {
public:
    explicit DesktopShell(X11Connection& x11) : x11_(x11) {}

    void beep() override;
    void reveal(const std::filesystem::path& file) override;
    void openSystemSettings() override;

private:
    X11Connection& x11_;
};

} // namespace kestrun
