/*
 * Compares accounts and groups with the effective user, looking them up in the system's account
 * and group databases.
 */
#include "core/files/Accounts.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

namespace kestrun::Accounts {

bool isTrusted(uid_t account) {
    return account == ::geteuid() || account == 0;
}

bool holdsOnlyTheUser(gid_t group) {
    const auto* account = ::getpwuid(::geteuid());
    if (!account) return false;
    const std::string user = account->pw_name;
    const auto* entry = ::getgrgid(group);
    if (!entry) return false;
    for (char** member = entry->gr_mem; *member; ++member)
        if (user != *member) return false;
    // The walk goes on after a match, so that `endpwent` is reached and closes the account
    // database.
    bool isAlone = true;
    ::setpwent();
    while (const auto* other = ::getpwent())
        if (other->pw_gid == group && other->pw_uid != ::geteuid()) isAlone = false;
    ::endpwent();
    return isAlone;
}

} // namespace kestrun::Accounts
