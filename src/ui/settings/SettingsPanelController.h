#pragma once

#include "ui/kit/windows/ManagerController.h"
#include "ui/settings/SettingsPanelModel.h"
#include "ui/settings/shortcuts/ShortcutEditorModel.h"

namespace kestrun {

struct Platform;

/// Opens the settings window, and lends its keyboard to the shortcut editor for as long as that records.
class SettingsPanelController : public ManagerController {
public:
    SettingsPanelController(const UIContext& ui, const Platform& platform, Settings& settings,
                            ShortcutEditorModel::Registration registration);

    SettingsPanelModel& model() { return model_; }

    /// On the section that was shown last.
    void show() override;
    void show(std::optional<SettingsSection> section);

private:
    ManagerChrome* makeRootView() override;
    void windowWillClose() override { shortcuts_.cancelRecording(); }
    void windowDidResignKey() override { shortcuts_.cancelRecording(); }

    void followSection();
    void followLanguage();
    void followRecording();

    SettingsPanelModel model_;
    ShortcutEditorModel shortcuts_;
    ResolvedLanguage shownLanguage_ = ResolvedLanguage::english;
    bool holdsKeyboard_ = false;
    Subscription modelChanges_;
    Subscription sectionChanges_;
    Subscription shortcutChanges_;
};

} // namespace kestrun
