#include "engine/stores/GroupStore.h"

#include "core/files/Files.h"
#include "core/settings/SettingsFile.h"
#include "platform/Preferences.h"

namespace kestrun {

GroupStore::GroupStore(std::filesystem::path fileURL, Preferences& defaults)
    : ListStore({std::move(fileURL), {Log("Groups"), "groups"}}, {AppGroups::encode, AppGroups::decode}),
      defaults_(defaults) {
    if (Files::exists(this->fileURL())) return;
    const auto earlier = defaults_.get<std::string>(SettingsFile::legacyGroupsKey);
    replaceAll(AppGroups::decode(earlier.value_or("")).value_or(List{}));
}

GroupStore::Added GroupStore::add() {
    const AppGroup group{.id = Uuid::random(), .name = AppGroups::newName(groups(), L("グループ", "Group"))};
    return {group, ListStore::add(group)};
}

void GroupStore::didSave() {
    defaults_.remove(SettingsFile::legacyGroupsKey);
}

} // namespace kestrun
