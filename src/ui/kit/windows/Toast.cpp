/*
 * Puts a text into a fresh panel on each call, sizes it and centres it near the bottom of the
 * chosen screen, and drops the panel again after `duration` seconds.
 */
#include "ui/kit/windows/Toast.h"

#include "engine/windows/ScreenService.h"
#include "platform/Scheduler.h"
#include "ui/kit/labels/Label.h"
#include "ui/kit/layout/Stack.h"

namespace kestrun {

namespace {

constexpr QMargins padding(24, 14, 24, 14);
constexpr double heightAboveBottom = 80;
constexpr double screenMargin = 16;

} // namespace

void Toast::show(std::string_view message, const std::optional<Screen>& screen, double duration) {
    const auto screens = ui_.screens.all();
    const Rect area = screen ? screen->visibleFrame : screens.empty() ? Rect{} : screens.front().visibleFrame;

    auto* label = new Label(message, Font::system(17, QFont::Medium), Color::primary, Label::Overflow::wrap);
    label->setAlignment(Qt::AlignHCenter);
    panel_ = makePanel(ui_, Panel::Options{"toast", PanelLevel::status, 12});
    panel_->setLayout(Stack::column(0, {label}));
    panel_->setContentsMargins(padding);

    // A message that is wider than the screen wraps.
    Size size = panel_->fittingSize();
    // An empty area, as when there are no screens, must not limit the width: the limit would come
    // out at -32. In an area 1000 wide it is 968.
    if (!area.isEmpty()) size.width = std::min(size.width, std::floor(area.width - 2 * screenMargin));
    // Measured only now, because a width cut down above makes the label wrap onto more lines.
    size.height = panel_->heightForWidth(static_cast<int>(size.width));
    panel_->setFrame(
        Rect::from({area.midX() - size.width / 2, area.maxY() - heightAboveBottom - size.height}, size));
    panel_->present();
    hideWork_ = ui_.scheduler.after(duration, [this] { panel_.reset(); });
}

void Toast::show(std::string_view message, double duration) {
    show(message, ScreenService(ui_.screens).screenWithMouse(), duration);
}

} // namespace kestrun
