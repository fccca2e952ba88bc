/*
 * Shows one alert at a time, held by `alert_`: while that is set, `show` returns at once, and any
 * answer goes through `close`, which empties it so that the notice can appear again.
 */
#include "ui/kit/windows/PermissionPrompt.h"

#include "core/text/Localization.h"
#include "ui/kit/windows/Alert.h"

namespace kestrun {

void PermissionPrompt::show() {
    if (alert_) return;
    const Alert notice{
        .message = L("ウインドウマネージャが動いていません", "No window manager is running"),
        .note = L(
            "Kestrun はウインドウマネージャを通してウインドウを動かします。EWMH に対応したものを起動すると、すぐに使えるようになります。",
            "Kestrun moves windows through the window manager. Start one that supports EWMH, and Kestrun will work right away."),
        .buttons = {"OK"}};
    alert_ = notice.present(ui_, [this](Alert::Answer) { close(); });
}

} // namespace kestrun
