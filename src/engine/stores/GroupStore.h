#pragma once

#include "core/saved/AppGroup.h"
#include "engine/stores/ListStore.h"

namespace kestrun {

class Preferences;

/// The user's application groups, in groups.json.
class GroupStore final : public ListStore<AppGroup> {
public:
    struct Added {
        AppGroup group;
        /// When it failed, the group is not in the list.
        SaveResult saved;
    };

    /// Without a file, takes over the groups that an earlier version kept in `defaults` and writes one. Those
    /// that can't be read are left in `defaults`.
    GroupStore(std::filesystem::path fileURL, Preferences& defaults);

    const std::vector<AppGroup>& groups() const { return records(); }
    std::optional<AppGroup> group(Uuid id) const { return find(id); }

    /// Appends an empty group under the next free default name.
    Added add();

private:
    void didSave() override;

    Preferences& defaults_;
    bool keepsEarlierGroups_ = false;
};

} // namespace kestrun
