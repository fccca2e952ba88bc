#pragma once

#include "core/base/Subscription.h"
#include "core/saved/PlacementFavorite.h"
#include "ui/hud/views/saved/SavedRow.h"

class QLineEdit;
class QMenu;

namespace kestrun {

class HUDModel;

/// A saved placement: previewed under the pointer, applied by a click, and renamed in place.
class FavoriteRow : public SavedRow {
public:
    FavoriteRow(HUDModel& model, PlacementFavorite favorite);

private:
    bool isRenaming() const;
    void refresh();
    void showField(bool isShown);
    void trackHover();
    void fillMenu(QMenu& menu);

    HUDModel& model_;
    PlacementFavorite favorite_;
    Label* name_;
    QLineEdit* field_;
    Subscription changes_;
};

} // namespace kestrun
