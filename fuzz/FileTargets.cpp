// The half of `FuzzTargets` that reads the data files.

#include "Exercise.h"
#include "FuzzTargets.h"
#include "Require.h"
#include "core/base/Overloaded.h"
#include "core/saved/AppGroup.h"
#include "core/saved/Rule.h"
#include "core/saved/Workspace.h"
#include "core/saved/WorkspaceMatcher.h"
#include "core/settings/SettingsFile.h"

namespace kestrun {
namespace {

// Every grid, zone and favorite is tried with the gap from the same file, so that odd combinations
// of the two are met as well.
void use(const AppSettings& settings) {
    const auto gap = static_cast<double>(settings.gap);
    Exercise::grid(settings.panelGrid, gap);
    Exercise::grid(settings.dragGrid, gap);
    for (const auto& zone : ZoneLayouts::slots(settings.zoneLayout)) Exercise::slot(zone, gap);
    for (const auto& favorite : settings.favorites)
        std::visit(
            Overloaded{
                [gap](const GridSlot& slot) { Exercise::slot(slot, gap); },
                [gap](PlacementFavorite::Preset fixed) { Exercise::preset(fixed.preset, fixed.step, gap); },
                [gap](TileArrangement arrangement) { Exercise::arrangement(arrangement, gap); },
            },
            favorite.placement.value);
    // What encode() writes must not itself count as a file from which something would be dropped.
    require(!SettingsFile::dropsUserData(SettingsFile::encode(settings)), "written settings lose nothing");
}

void use(const std::vector<AppGroup>& groups) {
    // Each group is asked for the arrangement that suits as many windows as it has apps, an empty
    // group included.
    for (const auto& group : groups)
        Exercise::arrangement(group.arrangementFor(static_cast<int>(group.bundleIDs.size())));
    const auto name = AppGroups::newName(groups, "Group");
    require(std::ranges::count(groups, name, &AppGroup::name) == 0, "a new group's name is free");
}

void use(const std::vector<Rule>& rules) {
    for (const auto& rule : rules) {
        if (const auto* action = std::get_if<RuleAction::Slot>(&rule.action.value))
            Exercise::slot(action->slot);
        if (const auto* preset = std::get_if<PresetCommand>(&rule.action.value)) Exercise::preset(*preset);
        require(!rule.action.summary().empty(), "an action has a summary");
        // Looks up each rule's own app and title. An earlier rule may answer instead, and a
        // disabled one may find nothing, so only a match that is found is checked.
        const auto match = Rules::firstMatch(rules, rule.app, rule.titleContains);
        require(!match || match->enabled, "only an enabled rule matches");
    }
}

void use(const std::vector<Workspace>& workspaces) {
    for (const auto& workspace : workspaces) {
        std::vector<WorkspaceMatcher::Candidate> windows;
        for (const auto& slot : workspace.slots) {
            Exercise::slot(slot.slot);
            // Makes one window for each slot out of the slot's own app and title. Slots that are
            // alike still need a window each, so the match must be as long as the list.
            windows.push_back({slot.app, Workspace::titleFragment(slot.titleContains)});
        }
        require(WorkspaceMatcher::match(workspace.slots, windows).size() == windows.size(),
                "every slot finds a window when there is one for each");
    }
}

// Takes the decoder and encoder of one kind of file; the type of the decoded contents chooses the
// use() that exercises them. Returns false for text that is refused, which is no failure as long
// as a reason is given in both languages.
bool checkFile(std::string_view text, auto decode, auto encode) {
    ReadFailure why;
    const auto contents = decode(text, &why);
    if (!contents) {
        require(!why.en.empty() && !why.ja.empty(), "a file that isn't read is told why");
        return false;
    }
    use(*contents);
    // Compares the decoded values and not the text, since a file that is laid out differently may
    // be written back in another form.
    require(decode(encode(*contents), nullptr) == contents, "a file reads back as it was written");
    return true;
}

} // namespace

// This target and the three below differ only in the pair of functions they pass on.
bool FuzzTargets::settings(std::string_view text) {
    return checkFile(text, SettingsFile::decode, SettingsFile::encode);
}

bool FuzzTargets::groups(std::string_view text) {
    return checkFile(text, AppGroups::decode, AppGroups::encode);
}

bool FuzzTargets::rules(std::string_view text) {
    return checkFile(text, Rules::decode, Rules::encode);
}

bool FuzzTargets::workspaces(std::string_view text) {
    return checkFile(text, WorkspaceFile::decode, WorkspaceFile::encode);
}

} // namespace kestrun
