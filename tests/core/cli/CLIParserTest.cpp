/*
 * Checks how command lines become requests, and which message a faulty line gets. Most tests feed
 * a whole line through two small helpers, one giving the parsed command and the other the text of
 * the error. Areas, grids and cells are also tested directly, since their readers forgive some
 * stray input and refuse other. Messages depend on the current language, so tests that compare
 * them set it first.
 */
#include "core/cli/CLIParser.h"

#include "core/text/Pieces.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using namespace CLIRequests;
using namespace CLITargets;

// Splits at spaces only and knows no quotes, so an option's value in these tests is a single word.
CLICommand parse(std::string_view line) {
    const auto words = split(line, " ");
    return CLIParser::parse({words.begin(), words.end()});
}

// Gives "accepted" when nothing is thrown, so a fault that goes unnoticed shows up as a mismatch
// in the table.
std::string errorOf(std::string_view line) {
    try {
        parse(line);
        return "accepted";
    } catch (const CLIUsageError& error) {
        return error.description;
    }
}

TEST(CLIParser, TurnsWordsIntoRequests) {
    // A value may start with one dash, as in --app -1. Without --to, a slot is the single cell of
    // --from. The two corners may come in any order: 3,0 and 1,2 are sorted into 1,0 and 3,2. The
    // words of a workspace name are joined with spaces, even around --no-launch.
    const std::pair<const char*, CLIRequest> cases[] = {
        {"status", Status{}},
        {"windows", Windows{}},
        {"list --all", Windows{All{}}},
        {"tile", Tile{Frontmost{}}},
        {"tile --area -10,25,800.5,600 --group Dev", Tile{Group{"Dev"}, Rect{-10, 25, 800.5, 600}}},
        {"top-left --app -1", Preset{PresetCommand::topLeft, App{"-1"}}},
        {"center", Preset{PresetCommand::center, Frontmost{}}},
        {"next-screen --group Dev", NextScreen{Group{"Dev"}}},
        {"place --grid 6x4 --from 5,3", Place{Frontmost{}, {}, {{6, 4}, {5, 3}, {5, 3}}}},
        {"place --to 1,2 --screen main --from 3,0 --title Notes --grid 6x4 --app Mail",
         Place{App{"Mail"}, "Notes", {{6, 4}, {1, 0}, {3, 2}}, "main"}},
        {"undo", Undo{}},
        {"groups", Groups{}},
        {"ws", Workspaces{}},
        {"workspaces list", Workspaces{}},
        {"workspace restore -x Dev", RestoreWorkspace{"-x Dev"}},
        {"workspace save My --no-launch Layout", SaveWorkspace{"My Layout", false}},
        {"workspace save Dev -x", SaveWorkspace{"Dev -x", true}},
    };
    for (const auto& [line, request] : cases)
        EXPECT_EQ(parse(line), CLICommand(CLICommands::Request{request})) << line;
}

TEST(CLIParser, FindsJsonHelpAndVersionBeforeAnythingElse) {
    using namespace CLICommands;
    // A --json may stand anywhere and may be repeated, and help wins over faults: "tile --app
    // --help" shows help although --app has no value.
    const std::pair<const char*, CLICommand> cases[] = {
        {"--json tile --all --json", Request{Tile{All{}}, true}},
        {"", Help{}},
        {"--json", Help{}},
        {"-h", Help{}},
        {"help tile", Help{"tile"}},
        {"tile --app --help", Help{"tile"}},
        {"version -h", Help{"version"}},
        {"-v extra", Version{}},
    };
    for (const auto& [line, command] : cases) EXPECT_EQ(parse(line), command) << line;
}

TEST(CLIParser, ReportsTheFirstFault) {
    const ScopedLanguage language(AppLanguage::english);
    // Many lines hold two faults, and the order of the checks decides which is told. A missing
    // --from comes before an unreadable grid, and that grid before a cell outside it. A leftover
    // word comes after a bad area. A name to save may not begin with an option, though a later
    // word may look like one.
    const std::pair<const char*, const char*> cases[] = {
        {"Left", "Unknown command: Left (run kstr help to see the commands)"},
        {"tile --app Mail --app Notes", "Unknown argument for tile: --app"},
        {"tile --app", "--app needs a value"},
        {"tile --app --all", "--app needs a value"},
        {"left --app Mail --all", "--all can only be used with tile and windows"},
        {"tile --group Dev --all", "--app, --group and --all can't be used together"},
        {"tile --area 1,2,3 extra", "Specify --area as x,y,width,height (points, top-left origin)"},
        {"place --from 0,0", "place needs --grid (for example, 6x4)"},
        {"place --grid 6x4 --title", "--title needs a value"},
        {"place --grid 6", "place needs --from (for example, 0,0)"},
        {"place --grid 6 --from 9,9", "Specify --grid as COLSxROWS (for example, 6x4; 1–48)"},
        {"place --grid 6x4 --from 6,0",
         "Specify a cell as COL,ROW, counting from 0, inside the grid (for example, 0,0)"},
        {"ws list extra", "Unknown argument for workspace list: extra"},
        {"ws delete", "workspace subcommands are list, restore and save"},
        {"ws restore", "workspace restore needs a name"},
        {"ws save --no-launch", "workspace save needs a name"},
        {"ws save -x y", "Unknown option: -x y"},
    };
    for (const auto& [line, message] : cases) EXPECT_EQ(errorOf(line), message) << line;

    // The language is looked up when the error arises, so the same parser now answers in Japanese.
    const ScopedLanguage japanese(AppLanguage::japanese);
    EXPECT_EQ(errorOf("undo now"), "undo に不明な引数があります：now");
}

TEST(CLIParser, AreasAreFourFiniteNumbersWithASize) {
    // Empty pieces and pieces that aren't numbers are skipped, so "0,25,x,800,600" still gives
    // four numbers. Spaces around a number may be tabs or the wide U+3000.
    for (const auto* value : {"0, 25,\t800 ,\u3000600", "0,,25,800,600", "0,25,x,800,600", "+0,25.0,8e2,600"})
        EXPECT_EQ(CLIParser::parseRect(value), (Rect{0, 25, 800, 600})) << value;
    // A nan counts as a number and is not skipped like x: "0,nan,0,800,600" would otherwise leave
    // four good ones. Zero or negative sizes, a trailing newline and 1e999, which overflows to
    // infinity, are refused too.
    for (const auto* value : {"", "0,25,0,600", "0,25,800,-1", "1,2,3,4,5", "0,25,800,600\n", "nan,0,800,600",
                              "0,0,inf,600", "0,0,1e999,600", "0,nan,0,800,600"})
        EXPECT_THROW(CLIParser::parseRect(value), CLIUsageError) << value;
}

TEST(CLIParser, GridsAndCellsStayInRange) {
    // Either case of x or the sign × separates the two numbers, and here too empty or unreadable
    // pieces are skipped.
    for (const auto* value : {"48x1", "48X1", "48×1", "+48xx1", "48xax1"})
        EXPECT_EQ(CLIParser::parseGrid(value), GridSize(48, 1)) << value;
    // Both sides run from 1 to 48. Unlike in areas and cells, a space beside a number is not
    // forgiven.
    for (const auto* value : {"0x4", "49x4", "6x4x2", "6 x4", "6x4.0", "99999999999999999999x4"})
        EXPECT_THROW(CLIParser::parseGrid(value), CLIUsageError) << value;

    EXPECT_EQ(CLIParser::parseCell(" 5 ,,3", {6, 4}), (GridCell{5, 3}));
    // Cells count from 0, so a 6x4 grid ends at column 5 and row 3, and "0,4" is already one row
    // too far.
    for (const auto* value : {"0,4", "-1,0", "0,-1", "1", "1,1,1", "+-0,0"})
        EXPECT_THROW(CLIParser::parseCell(value, {6, 4}), CLIUsageError) << value;
}

TEST(CLIParser, HelpNamesEveryPresetInBothLanguages) {
    for (const auto language : {AppLanguage::english, AppLanguage::japanese}) {
        const ScopedLanguage scope(language);
        const auto help = CLIParser::help();
        // Pins the number of lines, equal in both languages; a line added to the help must be
        // added to both, and this count changed.
        EXPECT_EQ(std::ranges::count(help, '\n'), 29);
        for (const auto& [word, preset] : CLIParser::presetNames)
            EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

} // namespace
} // namespace kestrun
