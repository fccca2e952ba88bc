#include "kstr/Listing.h"

#include "core/text/Localization.h"
#include "kstr/Terminal.h"

#include <algorithm>
#include <array>

namespace kestrun {
namespace {

struct Column {
    const char* key;
    std::string_view ja;
    std::string_view en;
};

/// Every key of every listing, from left to right. Values of any length come last.
constexpr auto columns = std::to_array<Column>({
    {"version", "バージョン", "VERSION"},
    {"accessibility", "アクセシビリティ", "ACCESSIBILITY"},
    {"groups", "グループ", "GROUPS"},
    {"workspaces", "ワークスペース", "WORKSPACES"},
    {"screens", "画面", "DISPLAYS"},
    {"name", "名前", "NAME"},
    {"windows", "ウインドウ", "WINDOWS"},
    {"launchMissingApps", "アプリを起動", "LAUNCH APPS"},
    {"running", "起動中", "RUNNING"},
    {"apps", "アプリ", "APPS"},
    {"app", "アプリ", "APP"},
    {"bundleID", "バンドル ID", "BUNDLE ID"},
    {"pid", "PID", "PID"},
    {"screen", "画面", "DISPLAY"},
    {"frame", "位置と大きさ", "FRAME"},
    {"minimized", "最小化", "MINIMIZED"},
    {"title", "タイトル", "TITLE"},
});

constexpr std::size_t gutter = 2;

/// Pads the lines to one width, so that the next column starts in the same place in all of them.
void align(std::vector<std::string>& lines) {
    std::size_t widest = 0;
    for (const auto& line : lines) widest = std::max(widest, Terminal::width(line));
    if (widest == 0) return;
    for (auto& line : lines) line.append(widest + gutter - Terminal::width(line), ' ');
}

} // namespace

std::string Listing::table(const std::vector<CLIResponse::Item>& items) {
    if (items.empty()) return {};
    std::vector<std::string> lines(items.size() + 1);
    for (const auto& column : columns) {
        if (!items.front().contains(column.key)) continue;
        align(lines);
        lines.front() += L(column.ja, column.en);
        for (std::size_t row = 0; row < items.size(); ++row)
            if (const auto cell = items[row].find(column.key); cell != items[row].end())
                lines[row + 1] += Terminal::printable(cell->second);
    }

    std::string text;
    for (const auto& line : lines) text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    return text;
}

} // namespace kestrun
