#include "ui/drag/range/RangeSelector.h"

#include "ui/kit/Conversions.h"

namespace kestrun {
namespace {

constexpr Size smallestRange{120, 90};

/// `drawn` is measured from the screen's top-left corner.
std::optional<Rect> accepted(const Rect& drawn, const Screen& screen) {
    const Rect range = drawn.offsetBy(screen.frame.x, screen.frame.y).intersection(screen.visibleFrame);
    if (range.width < smallestRange.width || range.height < smallestRange.height) return std::nullopt;
    return fromQt(QRectF(toQt(range).toAlignedRect()));
}

} // namespace

void RangeSelector::begin(const Screen& screen, Completion completion) {
    finish(std::nullopt);
    completion_ = std::move(completion);
    view_ = makePanel<RangeSelectionView>(ui_);
    viewEvents_.push_back(view_->finished.connect([this, screen](std::optional<Rect> drawn) {
        finish(drawn ? accepted(*drawn, screen) : std::nullopt);
    }));
    viewEvents_.push_back(view_->cancelled.connect([this] { finish(std::nullopt); }));
    viewEvents_.push_back(view_->resignedKey.connect([this] { finish(std::nullopt); }));
    // It holds the pointer and the keyboard, and must not go on doing so from a display that has gone.
    viewEvents_.push_back(ui_.screens.changed.connect([this] { finish(std::nullopt); }));
    view_->setFrame(screen.frame);
    view_->present();
}

void RangeSelector::finish(std::optional<Rect> result) {
    const auto completion = std::exchange(completion_, nullptr);
    viewEvents_.clear();
    view_.reset();
    if (completion) completion(result);
}

} // namespace kestrun
