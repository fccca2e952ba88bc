#include "ui/settings/SettingsPanelController.h"

#include "platform/Platform.h"
#include "ui/kit/windows/ManagerChrome.h"
#include "ui/settings/SettingsPanelView.h"

namespace kestrun {

SettingsPanelController::SettingsPanelController(const UIContext& ui, const Platform& platform,
                                                 Settings& settings,
                                                 ShortcutEditorModel::Registration registration)
    : ManagerController(ui, "settings"), model_(settings, platform.loginItem),
      shortcuts_(ui, platform.input, settings, std::move(registration)),
      modelChanges_(model_.changed.connect([this] { followLanguage(); })),
      sectionChanges_(model_.sectionChanged.connect([this] { followSection(); })),
      shortcutChanges_(shortcuts_.changed.connect([this] { followRecording(); })) {}

void SettingsPanelController::show(std::optional<SettingsSection> section) {
    if (section) model_.setSection(*section);
    show();
}

void SettingsPanelController::show() {
    model_.refresh();
    if (!window() || model_.section() == SettingsSection::shortcuts) shortcuts_.refresh();
    ManagerController::show();
    window()->keyHandler = [this](const QKeyEvent& event) { return shortcuts_.keyDown(event); };
    window()->setFocus();
}

ManagerChrome* SettingsPanelController::makeRootView() {
    shownLanguage_ = Localization::current();
    return new ManagerChrome(L("設定", "Settings"), "gearshape", closeAction(), {820, 600},
                             new SettingsPanelView(model_, shortcuts_));
}

// The user may have freed a key in another program meanwhile, so the page tries the taken ones again
// whenever it comes into view. A recording must not go on where the user can't see it.
void SettingsPanelController::followSection() {
    if (window() && model_.section() == SettingsSection::shortcuts)
        shortcuts_.refresh();
    else
        shortcuts_.cancelRecording();
}

void SettingsPanelController::followLanguage() {
    if (window() && shownLanguage_ != Localization::current()) window()->setRootView(makeRootView());
}

// Without the grab the window manager would act on its own shortcuts, a lone Super among them, and the
// editor would never hear of those keys.
void SettingsPanelController::followRecording() {
    const bool records = shortcuts_.recording().has_value();
    if (std::exchange(holdsKeyboard_, records) == records) return;
    if (window()) window()->holdKeyboard(records);
}

} // namespace kestrun
