/*
 * Turns bundle identifiers into names, icons and lists to pick from, asking the running and the
 * installed applications at each call and keeping none of their answers. An identifier that
 * neither knows still gets a name, its own text, and an icon, that of an empty application.
 */
#include "ui/kit/apps/AppInfo.h"

#include "core/saved/Rule.h"
#include "core/text/Concat.h"
#include "core/text/Unicode.h"
#include "platform/Applications.h"
#include "ui/kit/apps/AppChooser.h"
#include "ui/kit/apps/InstalledIcon.h"

#include <algorithm>
#include <set>

namespace kestrun {

std::string AppInfo::name(std::string_view bundleID) const {
    const auto instances = running_.withBundleID(bundleID);
    // Only the first instance is asked; if it has no name, the installed application is next.
    if (!instances.empty() && instances.front().name) return *instances.front().name;
    const auto installed = installed_.find(bundleID);
    return installed ? installed->name : std::string(bundleID);
}

std::string AppInfo::title(const Rule& rule) const {
    const auto app = name(rule.app);
    const std::string fragment = rule.titleContains.value_or("");
    // A rule for Mail with "Inbox" becomes Mail「Inbox」. An empty fragment counts as none.
    return fragment.empty() ? app : concat(app, "「", fragment, "」");
}

QIcon AppInfo::icon(std::string_view bundleID) const {
    return installedIcon(installed_.find(bundleID).value_or(InstalledApplication{}));
}

bool AppInfo::isRunning(std::string_view bundleID) const {
    return !running_.withBundleID(bundleID).empty();
}

std::vector<AppCandidate> AppInfo::runningCandidates(const std::vector<std::string>& excluding) const {
    // Starts with what must not be listed, so that the one `insert` below turns away exclusions,
    // ourselves and second instances alike.
    std::set<std::string> seen(excluding.begin(), excluding.end());
    if (const auto self = running_.withPid(running_.ownPid()); self && self->bundleID)
        seen.insert(*self->bundleID);

    std::vector<AppCandidate> candidates;
    for (const RunningApplication& app : running_.running())
        if (app.isRegular && app.bundleID && seen.insert(*app.bundleID).second)
            candidates.push_back({*app.bundleID, app.name.value_or(*app.bundleID)});
    std::ranges::stable_sort(candidates, Unicode::naturalLess, &AppCandidate::name);
    return candidates;
}

Subscription AppInfo::chooseApplication(const UIContext& ui, QWidget* owner,
                                        std::function<void(std::optional<std::string>)> completion) const {
    return Dialog::run(makePanel<AppChooser>(ui, installed_.all(), std::move(completion)), owner);
}

} // namespace kestrun
