#pragma once

#include "core/base/Subscription.h"

#include <QIcon>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace kestrun {

class Applications;
class InstalledApplications;
struct Rule;
struct UIContext;

/// A running application that can be added to a group or given a rule.
struct AppCandidate {
    std::string bundleID;
    std::string name;
    bool operator==(const AppCandidate&) const = default;
};

/// Names and icons for the bundle identifiers that groups, rules and workspaces store.
class AppInfo {
public:
    AppInfo(Applications& running, InstalledApplications& installed)
        : running_(running), installed_(installed) {}

    /// Of a running instance, else of the installed application, else the identifier itself.
    std::string name(std::string_view bundleID) const;

    /// What a rule goes by in lists: its application's name, and the title that it asks for.
    std::string title(const Rule& rule) const;

    /// Never null: a generic icon stands in.
    QIcon icon(std::string_view bundleID) const;

    bool isRunning(std::string_view bundleID) const;

    /// Each regular application once, without Kestrun itself, in the order of their names.
    std::vector<AppCandidate> runningCandidates(const std::vector<std::string>& excluding = {}) const;

    /// Lets the user pick an installed application, while `owner` (if any) takes no input. The completion
    /// gets none on cancel. Dropping the result closes the chooser without an answer.
    Subscription chooseApplication(const UIContext& ui, QWidget* owner,
                                   std::function<void(std::optional<std::string>)> completion) const;

private:
    Applications& running_;
    InstalledApplications& installed_;
};

} // namespace kestrun
