#pragma once

#include <sys/types.h>

/// Who else stands behind an owner or a group.
namespace kestrun::Accounts {

/// The user, or the system's own account, which can change anything anyway.
bool isTrusted(uid_t account);

/// Nobody but the user is in the group: neither in its list of members nor by having it as their main
/// group, as in a group of the user's own. A group that can't be looked up counts as one of others.
bool holdsOnlyTheUser(gid_t group);

} // namespace kestrun::Accounts
