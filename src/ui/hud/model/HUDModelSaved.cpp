// Favourite placements, and the groups and rules that are made from the selection.

#include "ui/hud/model/HUDModel.h"

#include "core/base/Overloaded.h"
#include "core/text/Concat.h"
#include "core/text/Pieces.h"
#include "core/text/Unicode.h"
#include "engine/stores/GroupStore.h"
#include "engine/stores/RuleStore.h"
#include "engine/stores/WorkspaceStore.h"

#include <algorithm>

namespace kestrun {
namespace {

using Preset = PlacementFavorite::Preset;

// Cells count from 0 but are shown from 1. On a 4×2 grid, columns 0 to 1 and rows 0 to 1 read
// "Grid 4×2, cols 1–2, rows 1–2".
std::string slotName(const GridSlot& slot) {
    const auto grid = concat(slot.grid.cols, "×", slot.grid.rows);
    const auto dash = L("〜", "–");
    const auto cols = concat(slot.from.col + 1, dash, slot.to.col + 1);
    const auto rows = concat(slot.from.row + 1, dash, slot.to.row + 1);
    return L(concat("マス目 ", grid, " の ", cols, " 列・", rows, " 行"),
             concat("Grid ", grid, ", cols ", cols, ", rows ", rows));
}

std::string presetName(const Preset& held) {
    const bool isLeft = held.preset == PresetCommand::left;
    // Only left and right have names for their further steps: left is "Left 1/3" at step 1 and
    // "Left 2/3" from step 2 on. Everything else uses the preset's own title.
    if (held.step <= 0 || (!isLeft && held.preset != PresetCommand::right)) return titleOf(held.preset);
    return concat(isLeft ? L("左", "Left") : L("右", "Right"), held.step == 1 ? " 1/3" : " 2/3");
}

// Up to three names are listed in full. Four or more are cut to the first two, as in "A・B + more".
std::string groupName(std::vector<std::string> appNames) {
    if (appNames.size() <= 3) return joined(appNames, "・");
    appNames.resize(2);
    return joined(appNames, "・") + L(" ほか", " + more");
}

// A slot or preset carries over to the rule, though the preset's step does not. An arrangement, or
// no placement at all, becomes a retile.
RuleAction ruleAction(const std::optional<HUDModel::Placement>& placement) {
    if (!placement) return RuleAction::Retile{};
    return std::visit(Overloaded{[](const GridSlot& slot) -> RuleAction {
                                     return RuleAction::Slot{slot, {}};
                                 },
                                 [](const Preset& held) -> RuleAction { return held.preset; },
                                 [](TileArrangement) -> RuleAction { return RuleAction::Retile{}; }},
                      placement->value);
}

/// Unlike `Rule::matches` it takes a rule that is switched off too: the user asked for it.
bool isMeant(const HUDWindow& row, const Rule& rule) {
    // A missing fragment and an empty one mean the same: any title will do. A row without a bundle
    // ID never matches.
    const auto fragment = rule.titleContains.value_or("");
    return row.bundleID == rule.app &&
           (fragment.empty() || Unicode::containsIgnoringCase(row.title, fragment));
}

} // namespace

// The edits below change a copy of the list and hand it over here, so that the panel and the
// callback both get the finished list.
void HUDModel::setFavorites(std::vector<PlacementFavorite> favorites) {
    favorites_ = std::move(favorites);
    changed.emit();
    onFavoritesChanged(favorites_);
}

std::string HUDModel::defaultName(const Placement& placement) {
    return std::visit(Overloaded{[](const GridSlot& slot) { return slotName(slot); },
                                 [](const Preset& held) { return presetName(held); },
                                 [](TileArrangement arrangement) { return titleOf(arrangement); }},
                      placement.value);
}

void HUDModel::saveLastPlacement() {
    if (!lastPlacement_) return;
    auto list = favorites_;
    list.push_back({Uuid::random(), defaultName(*lastPlacement_), *lastPlacement_});
    setFavorites(std::move(list));
}

bool HUDModel::canApply(const PlacementFavorite& favorite) const {
    const auto* arrangement = std::get_if<TileArrangement>(&favorite.placement.value);
    // An arrangement must suit the number of selected windows; a slot or preset needs exactly one.
    return arrangement ? isOffered(*arrangement, selectedCount()) : selectedCount() == 1;
}

void HUDModel::apply(const PlacementFavorite& favorite) {
    if (!canApply(favorite)) return;
    std::visit(Overloaded{[&](const GridSlot& slot) { place(slot); },
                          [&](const Preset& held) {
                              // Goes straight to run(), as canApply() has already made the check
                              // that enabled() would make. run() also records the preset as the
                              // last placement.
                              run({"F", favorite.name, held.preset, held.step}, selected());
                          },
                          [&](TileArrangement arrangement) { arrange(arrangement); }},
               favorite.placement.value);
}

void HUDModel::moveFavorite(Uuid id, int by) {
    auto list = favorites_;
    const auto found = std::ranges::find(list, id, &PlacementFavorite::id);
    if (found == list.end()) return;
    const auto from = found - list.begin();
    // A move past either end stops there. For the last of three favourites, 2 + 1 is clamped to 2,
    // which equals `from`, so nothing is signalled.
    const auto to = std::clamp<std::ptrdiff_t>(from + by, 0, std::ssize(list) - 1);
    if (to == from) return;

    // One change, so that no list without the favourite is ever saved.
    auto favorite = std::move(*found);
    list.erase(found);
    // `to` is the final position, so it needs no adjustment after the erase: moving A by 2 in A,
    // B, C leaves B, C and then inserts A at 2.
    list.insert(list.begin() + to, std::move(favorite));
    setFavorites(std::move(list));
}

void HUDModel::removeFavorite(Uuid id) {
    auto list = favorites_;
    std::erase_if(list, [id](const PlacementFavorite& favorite) { return favorite.id == id; });
    setFavorites(std::move(list));
}

void HUDModel::rename(Uuid id, std::string_view name) {
    // A copy, so the iterator below stays valid whatever the handlers of `changed` do to the
    // favourites when the renaming ends.
    auto list = favorites_;
    const auto favorite = std::ranges::find(list, id, &PlacementFavorite::id);
    const auto trimmed = Unicode::trimmed(name);
    // Comes before the test, so that a blank name or an unknown favourite ends the renaming too.
    setRenamingFavorite(std::nullopt);
    if (favorite == list.end() || trimmed.empty()) return;
    favorite->name = trimmed;
    setFavorites(std::move(list));
}

void HUDModel::follow(const Signal<>& storeChanged) {
    // The handler holds `this`, so the model has to stay at the same address while it is
    // connected.
    storeChanges_.push_back(storeChanged.connect([this] { changed.emit(); }));
    changed.emit();
}

void HUDModel::setWorkspaceStore(WorkspaceStore& store) {
    // Set before follow(), whose signal may lead handlers to read the store. The model keeps only
    // a pointer and doesn't own the store.
    workspaceStore_ = &store;
    follow(store.changed);
}

void HUDModel::setGroupStore(GroupStore& store) {
    groupStore_ = &store;
    follow(store.changed);
}

void HUDModel::setRuleStore(RuleStore& store) {
    ruleStore_ = &store;
    follow(store.changed);
}

void HUDModel::createGroupFromSelection() {
    if (!canCreateGroup()) return;
    // The store creates the group first; the copy is then filled in and handed back through
    // update().
    auto group = groupStore_->add().group;
    group.bundleIDs = selectedBundleIDs();
    std::vector<std::string> names;
    // The IDs were just taken from selected rows, so the search finds a row for each. An
    // application without a name is listed by its bundle ID.
    for (const auto& bundleID : group.bundleIDs)
        names.push_back(
            std::ranges::find(windows_, bundleID, &HUDWindow::bundleID)->appName.value_or(bundleID));
    group.name = groupName(std::move(names));
    groupStore_->update(std::move(group));
}

bool HUDModel::canCreateRule() const {
    // The count is tested first, because front() needs a row. Only the first selected row matters,
    // and createRuleFromSelection() uses that same row.
    return ruleStore_ && selectedCount() > 0 && selected().front().bundleID;
}

void HUDModel::createRuleFromSelection() {
    if (!canCreateRule()) return;
    ruleStore_->add(
        {.id = Uuid::random(), .app = *selected().front().bundleID, .action = ruleAction(lastPlacement_)});
}

std::optional<AXWindow> HUDModel::windowFor(const Rule& rule) const {
    // Selected rows are tried first, so a selected match wins over one nearer the front of the
    // list.
    for (const auto& rows : {selected(), windows_})
        for (const auto& row : rows)
            if (isMeant(row, rule)) return row.window;
    // Reached when no listed row fits. The focused window of the first running instance is then
    // taken without checking its title, and it may be on another display.
    const auto running = service_.applications().withBundleID(rule.app);
    return running.empty() ? std::nullopt : service_.focusedWindow(running.front().pid);
}

} // namespace kestrun
