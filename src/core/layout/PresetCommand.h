/*
 * Names the fixed window placements and ties each to its stored name and its Japanese and English
 * titles.
 */
#pragma once

#include "core/base/EnumTable.h"

namespace kestrun {

/// The fixed placements that shortcuts, menus, rules and the command line ask for by name.
enum class PresetCommand {
    left,
    right,
    top,
    bottom,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
    maximize,
    center
};

// The unnamed parameter only selects the overload, so other enums can have an `enumTable` too.
constexpr auto enumTable(PresetCommand) {
    // The first string is what JSON holds: once it is changed, text written with the old name no
    // longer reads back.
    return std::to_array<EnumRow<PresetCommand>>({
        {PresetCommand::left, "left", "左半分", "Left Half"},
        {PresetCommand::right, "right", "右半分", "Right Half"},
        {PresetCommand::top, "top", "上半分", "Top Half"},
        {PresetCommand::bottom, "bottom", "下半分", "Bottom Half"},
        {PresetCommand::topLeft, "topLeft", "左上 1/4", "Top Left Quarter"},
        {PresetCommand::topRight, "topRight", "右上 1/4", "Top Right Quarter"},
        {PresetCommand::bottomLeft, "bottomLeft", "左下 1/4", "Bottom Left Quarter"},
        {PresetCommand::bottomRight, "bottomRight", "右下 1/4", "Bottom Right Quarter"},
        {PresetCommand::maximize, "maximize", "最大化", "Maximize"},
        {PresetCommand::center, "center", "中央", "Center"},
    });
}

} // namespace kestrun
