#pragma once

#include "core/base/Subscription.h"
#include "ui/kit/controls/Clickable.h"

#include <string_view>

namespace kestrun {

class HUDModel;
class Label;

/// A large button for one way of tiling. While the pointer rests on it, the miniature shows the result.
class TileCard : public Clickable {
public:
    /// What the card tiles; it chooses the icon.
    enum class Kind { selection, screen, app };

    TileCard(HUDModel& model, Kind kind, std::string_view key, std::string_view title,
             std::string_view note = {});

    /// The line below the title: what would be tiled now.
    void setDetail(std::string_view detail);

private:
    Label* detail_;
    Subscription changes_;
};

} // namespace kestrun
