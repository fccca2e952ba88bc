#pragma once

#include "core/base/Subscription.h"

#include <QWidget>

namespace kestrun {

class GridPad;
class HUDModel;
class Label;

/// Where the selection is placed: the miniature with its grid pad, and the controls above and below it.
class PlaceColumn : public QWidget {
public:
    explicit PlaceColumn(HUDModel& model);

private:
    void refresh();

    HUDModel& model_;
    Label* title_;
    QWidget* gridSizeRow_;
    QWidget* arrangementRow_;
    QWidget* preview_;
    GridPad* gridPad_;
    Subscription changes_;
    Subscription hoverChanges_;
};

} // namespace kestrun
