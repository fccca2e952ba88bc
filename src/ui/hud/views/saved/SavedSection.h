#pragma once

#include "core/base/Subscription.h"
#include "ui/hud/model/SavedTab.h"

#include <QWidget>

#include <map>
#include <optional>

class QBoxLayout;

namespace kestrun {

class AppInfo;
class HUDModel;
class SavedTabButton;

/// The panel's right-hand column: a bar of tabs above the page of the chosen one.
class SavedSection : public QWidget {
public:
    SavedSection(HUDModel& model, const AppInfo& appInfo);

private:
    void showTab(SavedTab tab);

    HUDModel& model_;
    const AppInfo& appInfo_;
    QBoxLayout* column_;
    std::map<SavedTab, SavedTabButton*> buttons_;
    /// Each is built when its tab is first chosen.
    std::map<SavedTab, QWidget*> pages_;
    std::optional<SavedTab> shownTab_;
    Subscription changes_;
};

} // namespace kestrun
