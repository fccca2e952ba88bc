#pragma once

#include "core/saved/AppGroup.h"
#include "platform/Element.h"

#include <utility>
#include <variant>

namespace kestrun {

/// What a command acts on. Where a target is optional, none means the front application.
struct Target {
    struct AllApps {
        bool operator==(const AllApps&) const = default;
    };

    std::variant<Pid, AppGroup, AllApps> value;
    bool operator==(const Target&) const = default;

    /// The application of this process, with all the processes that share its bundle identifier.
    static Target app(Pid pid) { return {pid}; }
    /// The group's running members.
    static Target group(AppGroup group) { return {std::move(group)}; }
    /// Every regular application that is not hidden.
    static Target allApps() { return {AllApps{}}; }

    bool isAllApps() const { return std::holds_alternative<AllApps>(value); }
};

} // namespace kestrun
