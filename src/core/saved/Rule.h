#pragma once

#include "core/base/Uuid.h"
#include "core/files/ReadFailure.h"
#include "core/saved/RuleAction.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// Says what happens to an application's new windows.
struct Rule {
    Uuid id;
    bool enabled = true;
    /// The application's bundle identifier.
    std::string app;
    /// As the user typed it; none, or a blank one, stands for any title.
    std::optional<std::string> titleContains;
    RuleAction action = RuleAction::Retile{};
    bool operator==(const Rule&) const = default;

    bool matches(const std::optional<std::string>& bundleID, const std::optional<std::string>& title) const;
};

namespace Rules {

/// The first matching rule with a title condition, else the first matching rule.
std::optional<Rule> firstMatch(const std::vector<Rule>& rules, const std::optional<std::string>& bundleID,
                               const std::optional<std::string>& title);

/// The applications of the enabled rules.
std::set<std::string> watchedApps(const std::vector<Rule>& rules);

/// The contents of rules.json.
std::string encode(const std::vector<Rule>& rules);

/// None when any rule is malformed.
std::optional<std::vector<Rule>> decode(std::string_view text, ReadFailure* failure = nullptr);

} // namespace Rules

} // namespace kestrun
