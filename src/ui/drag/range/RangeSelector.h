#pragma once

#include "platform/Screens.h"
#include "ui/drag/range/RangeSelectionView.h"

namespace kestrun {

/// Lets the user draw a rectangle on one screen.
class RangeSelector {
public:
    /// Gets the rectangle, clipped to the screen's visible frame and grown to whole points; none when the
    /// user gave up or drew too small a one.
    using Completion = std::function<void(std::optional<Rect>)>;

    explicit RangeSelector(const UIContext& ui) : ui_(ui) {}

    /// Calls `completion` once, after the selector has left the screen. A selection still open is cancelled.
    void begin(const Screen& screen, Completion completion);

private:
    void finish(std::optional<Rect> result);

    UIContext ui_;
    PanelPtr<RangeSelectionView> view_;
    std::vector<Subscription> viewEvents_;
    Completion completion_;
};

} // namespace kestrun
