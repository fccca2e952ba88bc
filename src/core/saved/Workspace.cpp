/*
 * Supplies names for new workspaces, the title text kept for recognising windows, the applications
 * involved, and the JSON form. A title fragment is later sought within the titles of open windows
 * by WorkspaceMatcher. The application list is worked out from the slots at each call, so it
 * follows any change to them.
 */
#include "core/saved/Workspace.h"

#include "core/json/ModelForms.h"
#include "core/saved/NumberedName.h"
#include "core/text/Unicode.h"

#include <algorithm>

namespace kestrun {

std::string Workspace::newName(const std::vector<Workspace>& existing, std::string_view base) {
    // The lowest free number wins: with "Desk 1" and "Desk 3" taken, the base "Desk" gives "Desk
    // 2".
    return numberedName(existing, base);
}

std::optional<std::string> Workspace::titleFragment(const std::optional<std::string>& title) {
    const auto trimmed = Unicode::trimmed(title.value_or(""));
    // None, not an empty text, so that the matcher doesn't take a blank title for a title
    // condition.
    if (trimmed.empty()) return std::nullopt;
    // Trimming comes first so that leading white space doesn't use up the 40 characters.
    return Unicode::prefix(trimmed, titleLength);
}

std::vector<std::string> Workspace::bundleIDs() const {
    std::vector<std::string> apps;
    for (const auto& slot : slots)
        if (std::ranges::count(apps, slot.app) == 0) apps.push_back(slot.app);
    return apps;
}

template <>
struct Json::Form<WorkspaceSlot> {
    static WorkspaceSlot read(const Value& value) {
        // Positional, in the order of WorkspaceSlot's members: `app` and `screen` are both
        // strings, so swapping them would still compile.
        return {required<std::string>(value, "app"), ifPresent<std::string>(value, "titleContains"),
                required<std::string>(value, "screen"), required<GridSlot>(value, "slot")};
    }

    static Value write(const WorkspaceSlot& slot) {
        Value object{{"app", slot.app}, {"screen", slot.screen}, {"slot", Json::write(slot.slot)}};
        setIfPresent(object, "titleContains", slot.titleContains);
        return object;
    }
};

template <>
struct Json::Form<Workspace> {
    static Workspace read(const Value& value) {
        const auto id = ifPresent<Uuid>(value, "id");
        // A workspace stored without an id gets a random one, so decoding the same text twice
        // gives it different ids until it is written back.
        Workspace workspace{id ? *id : Uuid::random(), required<std::string>(value, "name")};
        workspace.slots = ifPresent<std::vector<WorkspaceSlot>>(value, "slots").value_or(workspace.slots);
        workspace.launchMissingApps = ifPresent<bool>(value, "launchMissingApps").value_or(true);
        return workspace;
    }

    static Value write(const Workspace& workspace) {
        return {{"id", Json::write(workspace.id)},
                {"name", workspace.name},
                {"slots", Json::write(workspace.slots)},
                {"launchMissingApps", workspace.launchMissingApps}};
    }
};

std::string WorkspaceFile::encode(const std::vector<Workspace>& workspaces) {
    return Json::print(Json::write(workspaces), Json::Style::pretty);
}

std::optional<std::vector<Workspace>> WorkspaceFile::decode(std::string_view text, ReadFailure* failure) {
    return Json::decode<std::vector<Workspace>>(text, failure);
}

} // namespace kestrun
