#pragma once

#include "core/base/Subscription.h"
#include "ui/hud/model/SavedTab.h"

#include <QWidget>

#include <functional>

namespace kestrun {

class AppInfo;
class Button;
class HUDModel;

/// One tab of the saved section: its title with the add button, its summary, its list and its footer.
class SavedPage : public QWidget {
public:
    SavedPage(SavedTab tab, HUDModel& model, const AppInfo& appInfo);

    /// However many items it has, the page takes the height that the rest of the panel leaves it and scrolls
    /// its list. Were the lines that its texts wrap to asked for, the page would ask for its whole list too.
    bool hasHeightForWidth() const override { return false; }

private:
    /// What differs from tab to tab.
    struct Parts {
        Button* addButton;
        QWidget* list;
        QLayout* footer = nullptr;
    };

    Parts partsFor(const AppInfo& appInfo);
    Parts favorites();
    Parts workspaces();
    Parts groups(const AppInfo& appInfo);
    Parts rules(const AppInfo& appInfo);
    Button* editButton(std::function<void()> action) const;

    SavedTab tab_;
    HUDModel& model_;
    Subscription changes_;
};

} // namespace kestrun
