#pragma once

#include "core/base/Subscription.h"
#include "ui/kit/links/SettingsSection.h"

#include <QWidget>

#include <map>

namespace kestrun {

class SettingsPanelModel;
class ShortcutEditorModel;
class SidebarRow;

/// The inside of the settings window: the sidebar, and beside it the page of the selected section.
class SettingsPanelView : public QWidget {
public:
    SettingsPanelView(SettingsPanelModel& model, ShortcutEditorModel& shortcuts);

private:
    QWidget* sidebar();
    QWidget* page(SettingsSection section);
    void showSection();

    SettingsPanelModel& model_;
    ShortcutEditorModel& shortcuts_;
    std::map<SettingsSection, SidebarRow*> rows_;
    QLayout* pageArea_;
    Subscription sectionChanges_;
};

} // namespace kestrun
