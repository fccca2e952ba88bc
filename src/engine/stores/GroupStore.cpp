/*
 * Keeps the groups in a list store and fills it from the preferences when no file exists yet. The
 * constructor decodes the earlier groups and adopts them, which writes the file; a successful
 * write then reaches didSave, which removes the earlier copy unless it was unreadable.
 */
#include "engine/stores/GroupStore.h"

#include "core/files/Files.h"
#include "core/settings/SettingsFile.h"
#include "platform/Preferences.h"

namespace kestrun {
namespace {

constexpr Log groupsLog("Groups");

} // namespace

GroupStore::GroupStore(std::filesystem::path fileURL, Preferences& defaults)
    : ListStore({std::move(fileURL), {groupsLog, "groups"}, {"グループ", "groups", "グループ", "groups"}},
                {AppGroups::encode, AppGroups::decode}),
      defaults_(defaults) {
    if (Files::exists(this->fileURL())) return;
    const auto earlier = defaults_.value(SettingsFile::legacyGroupsKey);
    auto groups = AppGroups::decode(valueAs<std::string>(earlier).value_or(""));
    // Nothing else holds the earlier groups, so a list that can't be read stays where it is.
    keepsEarlierGroups_ = earlier && !groups;
    if (keepsEarlierGroups_)
        groupsLog.error("the earlier groups are unreadable; they stay in the preferences");
    // The flag has to be set before this call, since a successful write runs didSave at once, and
    // that removes the earlier groups when the flag is false.
    adopt(std::move(groups).value_or(List{}));
}

GroupStore::Added GroupStore::add() {
    const AppGroup group{.id = Uuid::random(), .name = AppGroups::newName(groups(), L("グループ", "Group"))};
    return {group, ListStore::add(group)};
}

void GroupStore::didSave() {
    if (!keepsEarlierGroups_) defaults_.remove(SettingsFile::legacyGroupsKey);
}

} // namespace kestrun
