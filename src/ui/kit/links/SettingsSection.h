#pragma once

#include "core/base/EnumTable.h"

namespace kestrun {

/// The pages of the settings window, in the sidebar's order.
enum class SettingsSection { general, appearance, tiling, drag, shortcuts };

constexpr auto enumTable(SettingsSection) {
    return std::to_array<EnumRow<SettingsSection>>({
        {SettingsSection::general, "general", "一般", "General"},
        {SettingsSection::appearance, "appearance", "見た目", "Appearance"},
        {SettingsSection::tiling, "tiling", "整列", "Tiling"},
        {SettingsSection::drag, "drag", "ドラッグ配置", "Drag to Grid"},
        {SettingsSection::shortcuts, "shortcuts", "ショートカット", "Shortcuts"},
    });
}

} // namespace kestrun
