/*
 * Reduces an access list to the nine permission bits of a mode, reading its entries one by one and
 * giving up on the first that can't be read.
 */
#include "core/files/AccessList.h"

#include <acl/libacl.h>

#include <cerrno>
#include <utility>

namespace kestrun {
namespace {

std::optional<mode_t> bitsOf(acl_entry_t entry) {
    acl_permset_t permissions{};
    if (::acl_get_permset(entry, &permissions) != 0) return std::nullopt;
    mode_t bits = 0;
    for (const auto& [permission, bit] : {std::pair{ACL_READ, 4u}, {ACL_WRITE, 2u}, {ACL_EXECUTE, 1u}}) {
        const int held = ::acl_get_perm(permissions, permission);
        if (held < 0) return std::nullopt;
        if (held == 1) bits |= bit;
    }
    return bits;
}

} // namespace

AccessList AccessList::orFromMode(acl_t list, mode_t mode) {
    // Reads `errno` as the call that made the list left it, so nothing may run in between. After
    // other errors the list stays null, and `plainMode` gives none.
    if (!list && (errno == ENOTSUP || errno == EOPNOTSUPP)) return AccessList(::acl_from_mode(mode));
    return AccessList(list);
}

std::optional<mode_t> AccessList::plainMode() const {
    if (!list_) return std::nullopt;
    // Starting at 7, the mask takes nothing from the group when the list has no mask entry.
    mode_t owner = 0, group = 0, others = 0, mask = 7;
    acl_entry_t entry{};
    int found = ::acl_get_entry(list_, ACL_FIRST_ENTRY, &entry);
    for (; found == 1; found = ::acl_get_entry(list_, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag{};
        if (::acl_get_tag_type(entry, &tag) != 0) return std::nullopt;
        const auto bits = bitsOf(entry);
        if (!bits) return std::nullopt;
        if (tag == ACL_USER_OBJ) owner = *bits;
        if (tag == ACL_GROUP_OBJ) group = *bits;
        if (tag == ACL_OTHER) others = *bits;
        if (tag == ACL_MASK) mask = *bits;
    }
    if (found < 0) return std::nullopt;
    // Owner 6, group 6, mask 4 and others 0 give 0640.
    return owner << 6 | (group & mask) << 3 | others;
}

} // namespace kestrun
