/*
 * Maintains a group's member list, answers questions about it and converts groups to and from
 * JSON. The order of the members carries meaning: it ranks applications and sequences the
 * processes found for them. The arrangement is stored as chosen and checked only on use, against
 * the window count at hand, so a count that doesn't suit it leaves the choice intact.
 */
#include "core/saved/AppGroup.h"

#include "core/json/ModelForms.h"
#include "core/saved/NumberedName.h"
#include "core/text/Unicode.h"

#include <algorithm>

namespace kestrun {

TileArrangement AppGroup::arrangementFor(int windowCount) const {
    const auto offered = TileArrangements::options(windowCount);
    return std::ranges::count(offered, arrangement) > 0 ? arrangement : TileArrangement::automatic;
}

std::size_t AppGroup::order(const std::optional<std::string>& bundleID) const {
    // A miss yields the member count, so a stranger to a group of three gets 3. An absent
    // identifier equals no string and is a miss too.
    return static_cast<std::size_t>(std::find(bundleIDs.begin(), bundleIDs.end(), bundleID) -
                                    bundleIDs.begin());
}

void AppGroup::add(std::string bundleID) {
    if (bundleID.empty() || std::ranges::count(bundleIDs, bundleID) > 0) return;
    bundleIDs.push_back(std::move(bundleID));
}

void AppGroup::remove(std::string bundleID) {
    // The parameter is a copy, so a caller may pass an element of bundleIDs itself without the
    // erasure disturbing the comparison.
    std::erase(bundleIDs, bundleID);
}

std::vector<std::int32_t> AppGroup::matchingPIDs(const std::vector<RunningApp>& running) const {
    std::vector<std::int32_t> pids;
    // Members drive the outer loop to give the group's order; several processes of one application
    // are all listed, in the order of `running`.
    for (const auto& member : bundleIDs)
        for (const auto& app : running)
            if (app.bundleID == member) pids.push_back(app.pid);
    return pids;
}

std::string AppGroups::newName(const std::vector<AppGroup>& existing, std::string_view base) {
    return numberedName(existing, base);
}

std::string AppGroups::sanitizedName(std::string_view name, std::string_view fallback) {
    auto trimmed = Unicode::trimmed(name);
    return trimmed.empty() ? std::string(fallback) : trimmed;
}

template <>
struct Json::Form<AppGroup> {
    static AppGroup read(const Value& value) {
        // Only these two are required; the other fields fall back to the defaults of the group
        // just made.
        AppGroup group{required<Uuid>(value, "id"), required<std::string>(value, "name")};
        group.bundleIDs = ifPresent<std::vector<std::string>>(value, "bundleIDs").value_or(group.bundleIDs);
        group.arrangement = ifValid<TileArrangement>(value, "arrangement").value_or(group.arrangement);
        return group;
    }

    static Value write(const AppGroup& group) {
        return {{"id", Json::write(group.id)},
                {"name", group.name},
                {"bundleIDs", Json::write(group.bundleIDs)},
                {"arrangement", Json::write(group.arrangement)}};
    }
};

std::string AppGroups::encode(const std::vector<AppGroup>& groups) {
    // Rules and workspaces print in the plain pretty style; groups alone escape their slashes.
    return Json::print(Json::write(groups), Json::Style::prettyWithEscapedSlashes);
}

std::optional<std::vector<AppGroup>> AppGroups::decode(std::string_view text, ReadFailure* failure) {
    return Json::decode<std::vector<AppGroup>>(text, failure);
}

} // namespace kestrun
