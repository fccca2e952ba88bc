// The window list and its selection.

#include "ui/hud/model/HUDModel.h"

#include "core/text/Concat.h"
#include "core/text/Excerpt.h"
#include "core/text/Localization.h"

#include <algorithm>

namespace kestrun {
namespace {

// Used by area() while no screen is set, so that frames can still be computed.
constexpr Rect areaWithoutScreen{0, 0, 1440, 900};

/// Both the program's name and its title are the program's choice, and must not turn our words round.
std::string rowTitle(const HUDWindow& row) {
    auto title = withoutDirectionControls(row.window.title().value_or(""));
    // Tested after the direction controls are gone, so a title made of nothing else also counts as
    // untitled.
    if (title.empty()) title = L("（タイトルなし）", "(Untitled)");
    if (row.appName) title = concat(withoutDirectionControls(*row.appName), " — ", title);
    if (row.minimized) title += L("（最小化中）", " (minimized)");
    return title;
}

// Makes each row's id equal its position. isSelected() and indexOf() treat ids as indices into the
// list, so this has to run after every change of order.
void renumber(HUDWindows& rows) {
    int id = 0;
    for (auto& row : rows) row.id = id++;
}

// The copies keep their ids, which are positions in the full list and not in the result.
template <typename Predicate>
HUDWindows filtered(const HUDWindows& rows, Predicate keep) {
    HUDWindows kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), keep);
    return kept;
}

bool hasProgram(const HUDWindows& rows, const ProgramID& program) {
    return std::ranges::find(rows, program, &HUDWindow::program) != rows.end();
}

// Removes and returns the lowest index: {2, 5} gives 2 and leaves {5}. The set must not be empty,
// since begin() would then have nothing to extract.
int takeFirst(std::set<int>& indices) {
    return indices.extract(indices.begin()).value();
}

} // namespace

Rect HUDModel::area() const {
    return screen_ ? screen_->visibleFrame : areaWithoutScreen;
}

std::optional<int> HUDModel::indexOf(const AXWindow& window) const {
    const auto row = std::ranges::find(windows_, window, &HUDWindow::window);
    if (row == windows_.end()) return std::nullopt;
    return row->id;
}

// Windows that are no longer listed are dropped, and the result is in list order whatever the
// order of the argument.
std::set<int> HUDModel::indicesOf(const std::vector<AXWindow>& windows) const {
    std::set<int> indices;
    for (const auto& window : windows)
        if (const auto index = indexOf(window)) indices.insert(*index);
    return indices;
}

void HUDModel::setScreen(std::optional<Screen> screen) {
    screen_ = std::move(screen);
    reloadWindows();
}

void HUDModel::reloadWindows() {
    reloadSelecting({});
}

void HUDModel::reloadKeepingSelection() {
    // Windows are carried over instead of indices, because a row's position may differ after the
    // reload.
    reloadSelecting(windowsOf(selected()));
}

void HUDModel::reloadSelecting(const std::vector<AXWindow>& windows) {
    // Comes first, because both indicesOf() and focusedIndex() search the new list.
    windows_ = readWindows();
    additional_ = indicesOf(windows);
    // The set briefly holds the whole selection, then gives up its lowest index as the primary
    // one. With rows 1 and 3 selected, the primary is 1 and {3} remains. The primary index is
    // therefore never in `additional_`.
    selectedWindowIndex_ = additional_.empty() ? focusedIndex() : takeFirst(additional_);
    changed.emit();
}

HUDWindows HUDModel::readWindows() const {
    if (!screen_) return {};
    HUDWindows rows;
    for (const auto& window : service_.sortedByStacking(service_.windows(Target::allApps(), true))) {
        const auto frame = window.frame();
        if (!frame || !screens_.isOn(*frame, *screen_)) continue;
        // A window whose application isn't found still gets a row, filled from an empty
        // RunningApplication.
        const auto app = service_.applications().withPid(window.pid()).value_or(RunningApplication{});
        auto& row = rows.emplace_back(HUDWindow{.window = window,
                                                .minimized = window.isMinimized(),
                                                .frame = *frame,
                                                .minimumSize = window.minimumSize().value_or(Size{}),
                                                .appName = app.name,
                                                .bundleID = app.bundleID});
        // Needs the row's other fields, so it can't be part of the initializer above.
        row.title = rowTitle(row);
    }
    renumber(rows);
    return rows;
}

int HUDModel::focusedIndex() const {
    const auto pid = service_.focusPID(Target::allApps());
    const auto focused = pid ? service_.focusedWindow(*pid) : std::nullopt;
    // Row 0 stands in when nothing has the focus or the focused window isn't listed, for instance
    // because it is on another display.
    return focused ? indexOf(*focused).value_or(0) : 0;
}

int HUDModel::selectedCount() const {
    // The sum is right only because `additional_` never contains the primary index. An empty list
    // still has a primary index of 0, hence the test.
    return windows_.empty() ? 0 : 1 + static_cast<int>(additional_.size());
}

// Rows come in list order, not primary first: with primary 4 and {1} besides, front() is row 1.
HUDWindows HUDModel::selected() const {
    return filtered(windows_, [this](const HUDWindow& row) { return isSelected(row.id); });
}

HUDWindows HUDModel::eligible() const {
    return filtered(windows_, [this](const HUDWindow& row) { return includeMinimized_ || !row.minimized; });
}

HUDWindows HUDModel::selectedApps() const {
    HUDWindows apps;
    // selected() returns copies, so moving rows out of them leaves the list itself intact.
    for (auto& row : selected())
        if (!hasProgram(apps, row.program())) apps.push_back(std::move(row));
    return apps;
}

HUDWindows HUDModel::selectedAppWindows() const {
    const auto apps = selectedApps();
    return filtered(eligible(), [&apps](const HUDWindow& row) { return hasProgram(apps, row.program()); });
}

std::vector<std::string> HUDModel::selectedAppNames() const {
    std::vector<std::string> names;
    for (const auto& app : selectedApps()) names.push_back(app.appName.value_or(L("アプリ", "App")));
    return names;
}

std::vector<std::string> HUDModel::selectedBundleIDs() const {
    AppGroup members;
    for (const auto& app : selectedApps())
        if (app.bundleID) members.add(*app.bundleID);
    return members.bundleIDs;
}

std::optional<Target> HUDModel::selectedAppsTarget() const {
    const auto apps = selectedApps();
    if (apps.empty()) return std::nullopt;
    if (apps.size() == 1) return Target::app(apps.front().window.pid());
    return Target::group({Uuid::random(), L("選んだアプリ", "Selected apps"), selectedBundleIDs()});
}

// With primary 2 and {4, 6} besides, extending to 4 leaves 2 and {6}. Extending to 2 instead takes
// the primary out, so 4 takes its place and {6} remains. A sole selected row can't be taken out,
// which keeps a list that is not empty from losing its selection.
void HUDModel::select(int index, bool extending) {
    if (!isListed(index)) return;
    if (!extending) {
        additional_.clear();
        selectedWindowIndex_ = index;
    } else if (index != selectedWindowIndex_) {
        if (!additional_.erase(index)) additional_.insert(index);
    } else if (!additional_.empty()) {
        selectedWindowIndex_ = takeFirst(additional_);
    }
    changed.emit();
}

void HUDModel::selectWindow(int offset) {
    // Stops at either end, and reduces a multiple selection to one row. The test for an empty list
    // also keeps the upper bound of the clamp from falling below the lower one.
    if (!windows_.empty()) select(std::clamp(selectedWindowIndex_ + offset, 0, count() - 1), false);
}

void HUDModel::moveSelected(int by) {
    moveWindow(selectedWindowIndex_, selectedWindowIndex_ + by);
}

void HUDModel::moveWindow(int from, int to) {
    if (from == to || !isListed(from)) return;
    // Remembered as windows, because the indices stop being valid once the rows are renumbered.
    const auto selection = windowsOf(selected());
    const auto primary = windows_[selectedWindowIndex_].window;

    auto row = std::move(windows_[from]);
    // Clamped to the old length, before the erase. With four rows, moving 0 to 9 gives 3, which is
    // the end of the three rows left and so still a valid place to insert.
    to = std::clamp(to, 0, count() - 1);
    windows_.erase(windows_.begin() + from);
    windows_.insert(windows_.begin() + to, std::move(row));
    renumber(windows_);

    selectedWindowIndex_ = indexOf(primary).value_or(to);
    additional_ = indicesOf(selection);
    // `selection` includes the primary window, which must not be counted twice.
    additional_.erase(selectedWindowIndex_);
    changed.emit();
    onReorder(windowsOf(windows_));
}

} // namespace kestrun
