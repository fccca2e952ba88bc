#pragma once

#include "core/base/Subscription.h"

#include <QWidget>

namespace kestrun {

class HUDModel;

/// The three ways to tile several windows at once, with tiling in a range and undo below them.
class TileSection : public QWidget {
public:
    explicit TileSection(HUDModel& model);

private:
    Subscription changes_;
};

} // namespace kestrun
