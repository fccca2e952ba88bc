#pragma once

#include "core/base/Subscription.h"

#include <QWidget>

namespace kestrun {

class HUDModel;

/// A button for each arrangement that suits the number of selected windows.
class ArrangementRow : public QWidget {
public:
    explicit ArrangementRow(HUDModel& model);

private:
    Subscription changes_;
};

} // namespace kestrun
