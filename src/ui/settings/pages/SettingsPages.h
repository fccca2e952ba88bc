#pragma once

class QWidget;

namespace kestrun {

class SettingsPanelModel;

/// The rows of each section but the shortcuts. Every control stores its change at once.
namespace SettingsPages {

QWidget* general(SettingsPanelModel& model);
QWidget* appearance(SettingsPanelModel& model);
QWidget* tiling(SettingsPanelModel& model);
QWidget* drag(SettingsPanelModel& model);

} // namespace SettingsPages
} // namespace kestrun
