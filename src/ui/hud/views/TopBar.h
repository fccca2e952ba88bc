#pragma once

#include "core/base/Subscription.h"

#include <QWidget>

namespace kestrun {

class HUDModel;

/// The name of the listed display and the panel's own controls, on the strip by which the panel is moved.
class TopBar : public QWidget {
public:
    explicit TopBar(HUDModel& model);

private:
    Subscription changes_;
};

} // namespace kestrun
