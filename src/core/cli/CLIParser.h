#pragma once

#include "core/cli/CLICommand.h"
#include "core/cli/CLIUsageError.h"

#include <vector>

/// The language of `kstr`, into which URLs are translated too. Every fault is a thrown `CLIUsageError`.
namespace kestrun::CLIParser {

inline constexpr auto presetNames = std::to_array<std::pair<std::string_view, PresetCommand>>({
    {"left", PresetCommand::left},
    {"right", PresetCommand::right},
    {"top", PresetCommand::top},
    {"bottom", PresetCommand::bottom},
    {"top-left", PresetCommand::topLeft},
    {"top-right", PresetCommand::topRight},
    {"bottom-left", PresetCommand::bottomLeft},
    {"bottom-right", PresetCommand::bottomRight},
    {"maximize", PresetCommand::maximize},
    {"center", PresetCommand::center},
});

CLICommand parse(std::vector<std::string> words);

/// Whether the word is "workspace" or one of its aliases.
bool isWorkspaceWord(std::string_view word);

/// "x,y,width,height", finite and with a positive size.
Rect parseRect(std::string_view value);
/// "6x4", each count from 1 to 48.
GridSize parseGrid(std::string_view value);
/// "column,row", inside `grid`.
GridCell parseCell(std::string_view value, GridSize grid);

// The handler refuses with these too, since a request need not have come through the parser.
std::string areaMessage();
std::string gridMessage();

/// Without a line break at its end.
std::string help();

} // namespace kestrun::CLIParser
