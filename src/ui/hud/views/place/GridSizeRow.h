#pragma once

#include "core/base/Subscription.h"

#include <QWidget>

namespace kestrun {

class HUDModel;

/// The steppers for the grid pad's columns and rows.
class GridSizeRow : public QWidget {
public:
    explicit GridSizeRow(HUDModel& model);

private:
    Subscription changes_;
};

} // namespace kestrun
