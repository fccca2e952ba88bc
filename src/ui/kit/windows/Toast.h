#pragma once

#include "platform/Screens.h"
#include "ui/kit/windows/Panel.h"

namespace kestrun {

/// A passing message near the bottom of a screen. It takes neither the keyboard nor clicks.
class Toast {
public:
    // Durations in seconds.
    static constexpr double brief = 1.8;
    static constexpr double medium = 3;
    static constexpr double lengthy = 5;

    explicit Toast(const UIContext& ui) : ui_(ui) {}

    /// Replaces the message on show. Without a screen it goes to the primary one.
    void show(std::string_view message, const std::optional<Screen>& screen, double duration);

    /// On the screen under the mouse.
    void show(std::string_view message, double duration = brief);

private:
    UIContext ui_;
    PanelPtr<> panel_;
    Subscription hideWork_;
};

} // namespace kestrun
