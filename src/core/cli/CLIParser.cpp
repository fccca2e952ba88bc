/*
 * Turns the words of a command line into a request, a call for help or a call for the version.
 * Each command takes the options it knows out of a shared, shrinking list of words, and whatever
 * is left at the end is reported as unknown. Values such as areas, grids and cells are then read
 * from their text by functions that can also be called alone. Faults in the input leave as a
 * thrown `CLIUsageError` with a message in the current language.
 */
#include "core/cli/CLIParser.h"

#include "core/text/Concat.h"
#include "core/text/Excerpt.h"
#include "core/text/Numbers.h"
#include "core/text/Pieces.h"

#include <cmath>

namespace kestrun {
namespace {

using Words = std::vector<std::string>;

// `gridMessage` spells this number out in both languages, so they have to change together.
constexpr std::int64_t largestGridCount = 48;

/// The tab and Unicode's space separators, spelled out so that `kstr` need not load ICU for them.
constexpr auto spaces = std::to_array<std::string_view>(
    {"\t", " ", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
     "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000"});

// Most of these spaces are several bytes long, so they are compared as strings. One pass over the
// list may uncover a space that it has already tried: for " \t5" the first pass removes the blank,
// the second the tab, and the third changes nothing and ends the loop.
std::string_view trimmed(std::string_view text) {
    for (auto before = std::string_view::npos; text.size() != before;) {
        before = text.size();
        for (const auto space : spaces) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

/// The numbers of a list with commas; pieces that are not numbers are passed over.
template <typename Number>
std::vector<Number> numbersIn(std::string_view list) {
    std::vector<Number> numbers;
    // Callers check how many numbers are left: "1,2,x,4" yields three, which `parseRect` refuses.
    for (const auto piece : split(list, ","))
        if (const auto number = parseNumber<Number>(trimmed(piece))) numbers.push_back(*number);
    return numbers;
}

// `words` must not be empty.
std::string takeFirst(Words& words) {
    auto first = std::move(words.front());
    words.erase(words.begin());
    return first;
}

/// Takes an option and its value out of `rest`.
std::optional<std::string> take(std::string_view name, Words& rest) {
    // Only the first occurrence is taken. In `tile --app A --app B` the second pair stays in
    // `rest`, where `noExtra` refuses it.
    const auto option = std::ranges::find(rest, name);
    if (option == rest.end()) return std::nullopt;
    // Another option in the value's place counts as a missing value, so `--app --all` is refused.
    // A single hyphen is let through, which `--area -100,0,800,600` needs for its negative x.
    if (option + 1 == rest.end() || option[1].starts_with("--"))
        throw CLIUsageError{concat(name, L(" の値がありません", " needs a value"))};
    auto value = std::move(option[1]);
    rest.erase(option, option + 2);
    return value;
}

// Whether a command takes `--all`; where it does not, the option gets a message of its own instead
// of passing for an unknown argument.
enum class AllApps { refused, allowed };

// Collects every kind of target before judging, so that a clash such as `--app A --group B` is
// noticed instead of one silently winning. No target at all gives nothing, which `windows` passes
// on as it is.
std::optional<CLITarget> takeTarget(Words& rest, AllApps allApps) {
    std::vector<CLITarget> given;
    if (const auto app = take("--app", rest)) given.emplace_back(CLITargets::App{*app});
    if (const auto group = take("--group", rest)) given.emplace_back(CLITargets::Group{*group});
    if (const auto all = std::ranges::find(rest, "--all"); all != rest.end()) {
        if (allApps == AllApps::refused)
            throw CLIUsageError{
                L("--all は tile と windows だけで使えます", "--all can only be used with tile and windows")};
        rest.erase(all);
        given.emplace_back(CLITargets::All{});
    }
    if (given.size() > 1)
        throw CLIUsageError{L("--app・--group・--all は同時に指定できません",
                              "--app, --group and --all can't be used together")};
    if (given.empty()) return std::nullopt;
    return given.front();
}

// For commands that need a target: none given means the frontmost app.
CLITarget takeTargetOrFrontmost(Words& rest, AllApps allApps) {
    return takeTarget(rest, allApps).value_or(CLITargets::Frontmost{});
}

// Must run after the command has taken its options, since every word still there counts as
// unknown. Only the first is named.
void noExtra(const Words& rest, std::string_view command) {
    if (rest.empty()) return;
    throw CLIUsageError{L(concat(command, " に不明な引数があります：", excerpt(rest.front())),
                          concat("Unknown argument for ", command, ": ", excerpt(rest.front())))};
}

CLIRequest takeTile(Words& rest) {
    CLIRequests::Tile tile{takeTargetOrFrontmost(rest, AllApps::allowed)};
    if (const auto area = take("--area", rest)) tile.area = CLIParser::parseRect(*area);
    return tile;
}

CLIRequest takePlace(Words& rest) {
    CLIRequests::Place place{takeTargetOrFrontmost(rest, AllApps::refused)};
    place.title = take("--title", rest);
    place.screen = take("--screen", rest);
    const auto gridValue = take("--grid", rest);
    if (!gridValue)
        throw CLIUsageError{
            L("place には --grid（例：6x4）が必要です", "place needs --grid (for example, 6x4)")};
    const auto fromValue = take("--from", rest);
    if (!fromValue)
        throw CLIUsageError{
            L("place には --from（例：0,0）が必要です", "place needs --from (for example, 0,0)")};
    // Without `--to` the window covers the single cell of `--from`.
    const auto toValue = take("--to", rest).value_or(*fromValue);

    // The grid comes first because both cells are checked against its size.
    const auto grid = CLIParser::parseGrid(*gridValue);
    const auto from = CLIParser::parseCell(*fromValue, grid);
    place.slot = GridSlot::spanning(grid, from, CLIParser::parseCell(toValue, grid));
    return place;
}

/// Builds a command's request from the options that it takes out of `rest`.
CLIRequest takeRequest(const std::string& command, Words& rest) {
    using namespace CLIRequests;
    // Commands without options leave `rest` alone; `parse` then refuses any words in it.
    if (command == "status") return Status{};
    if (command == "windows" || command == "list") return Windows{takeTarget(rest, AllApps::allowed)};
    if (command == "tile") return takeTile(rest);
    if (command == "next-screen") return NextScreen{takeTargetOrFrontmost(rest, AllApps::refused)};
    if (command == "place") return takePlace(rest);
    if (command == "undo") return Undo{};
    if (command == "groups") return Groups{};
    // The preset words come from the table in the header, so a new preset there needs no line
    // here.
    for (const auto& [word, preset] : CLIParser::presetNames)
        if (command == word) return Preset{preset, takeTargetOrFrontmost(rest, AllApps::refused)};
    throw CLIUsageError{
        L(concat("不明なコマンドです：", excerpt(command), "（kstr help で一覧を表示）"),
          concat("Unknown command: ", excerpt(command), " (run kstr help to see the commands)"))};
}

// Joins all the words left, so a name with blanks needs no quotes: `workspace restore My Desk`
// looks for "My Desk".
std::string workspaceName(const Words& words, std::string_view subcommand) {
    auto name = joined(words, " ");
    if (name.empty())
        throw CLIUsageError{concat("workspace ", subcommand, L(" には名前が必要です", " needs a name"))};
    return name;
}

CLIRequest parseWorkspace(Words rest) {
    // `workspace` alone means the same as `workspace list`.
    if (rest.empty()) return CLIRequests::Workspaces{};
    const auto subcommand = takeFirst(rest);
    if (subcommand == "list") {
        noExtra(rest, "workspace list");
        return CLIRequests::Workspaces{};
    }
    if (subcommand == "restore") return CLIRequests::RestoreWorkspace{workspaceName(rest, subcommand)};
    if (subcommand == "save") {
        // Taken out before the words are joined, or it would become part of the name. `std::erase`
        // returns how many it removed, so none means that missing apps are launched.
        const bool launchMissingApps = std::erase(rest, "--no-launch") == 0;
        const auto name = workspaceName(rest, subcommand);
        // Catches a mistyped option before the name, as in `save --nolaunch Desk`. `restore` has
        // no such check and takes a name with a leading hyphen as it is.
        if (name.starts_with('-'))
            throw CLIUsageError{L("不明なオプションです：", "Unknown option: ") + excerpt(name)};
        return CLIRequests::SaveWorkspace{name, launchMissingApps};
    }
    throw CLIUsageError{L("workspace のサブコマンドは list・restore・save です",
                          "workspace subcommands are list, restore and save")};
}

bool isHelpOption(std::string_view word) {
    return word == "-h" || word == "--help";
}

} // namespace

CLICommand CLIParser::parse(std::vector<std::string> words) {
    using namespace CLICommands;
    // Removed first, so that it may stand anywhere, even before the command. Help and version drop
    // the flag.
    const bool json = std::erase(words, "--json") > 0;
    if (words.empty()) return Help{};

    const auto command = takeFirst(words);
    // Comes before the command is looked up, so `-h` after an unknown command still gives help,
    // with that word as its topic.
    if (std::ranges::any_of(words, isHelpOption)) return Help{command};
    if (command == "help" || isHelpOption(command)) return words.empty() ? Help{} : Help{words.front()};
    if (command == "version" || command == "--version" || command == "-v") return Version{};
    // Workspace commands check their own leftovers, because the words after `restore` and `save`
    // are a name and not extra arguments.
    if (isWorkspaceWord(command)) return Request{parseWorkspace(std::move(words)), json};

    // `takeRequest` shortens `words`, so `noExtra` has to follow it.
    auto request = takeRequest(command, words);
    noExtra(words, command);
    return Request{std::move(request), json};
}

bool CLIParser::isWorkspaceWord(std::string_view word) {
    return word == "workspace" || word == "workspaces" || word == "ws";
}

Rect CLIParser::parseRect(std::string_view value) {
    const auto numbers = numbersIn<double>(value);
    const bool finite = std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
    // The count is tested first, which keeps the indexing in range. Finiteness needs its own test
    // because a NaN would pass both comparisons with zero. x and y may be negative.
    if (numbers.size() != 4 || !finite || numbers[2] <= 0 || numbers[3] <= 0)
        throw CLIUsageError{areaMessage()};
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Takes "6x4", "6X4" and "6×4". The last sign is more than one byte long, so it is split off as a
// string in a second step instead of being replaced like the capital.
GridSize CLIParser::parseGrid(std::string_view value) {
    std::string lowered(value);
    std::ranges::replace(lowered, 'X', 'x');
    std::vector<std::int64_t> counts;
    for (const auto part : split(lowered, "x"))
        for (const auto piece : split(part, "×"))
            if (const auto count = parseNumber<std::int64_t>(piece)) counts.push_back(*count);

    const auto inRange = [](std::int64_t count) { return count >= 1 && count <= largestGridCount; };
    if (counts.size() != 2 || !std::ranges::all_of(counts, inRange)) throw CLIUsageError{gridMessage()};
    return {counts[0], counts[1]};
}

GridCell CLIParser::parseCell(std::string_view value, GridSize grid) {
    const auto numbers = numbersIn<std::int64_t>(value);
    // In a 6x4 grid the columns run from 0 to 5 and the rows from 0 to 3, so "6,0" is refused.
    if (numbers.size() != 2 || numbers[0] < 0 || numbers[0] >= grid.cols || numbers[1] < 0 ||
        numbers[1] >= grid.rows)
        throw CLIUsageError{
            L("マス目は「列,行」で、0 から数えてグリッドの内側を指定してください（例：0,0）",
              "Specify a cell as COL,ROW, counting from 0, inside the grid (for example, 0,0)")};
    return {numbers[0], numbers[1]};
}

std::string CLIParser::areaMessage() {
    return L("--area は「x,y,幅,高さ」で指定してください（左上原点の pt）",
             "Specify --area as x,y,width,height (points, top-left origin)");
}

std::string CLIParser::gridMessage() {
    return L("--grid は「列x行」で指定してください（例：6x4、1〜48）",
             "Specify --grid as COLSxROWS (for example, 6x4; 1–48)");
}

} // namespace kestrun
