#pragma once

#include <sys/acl.h>
#include <sys/types.h>

#include <optional>

namespace kestrun {

/// An access list as the system gives it, freed when dropped. Without an extended one it is that of the mode.
class AccessList {
public:
    explicit AccessList(acl_t list) : list_(list) {}
    AccessList(const AccessList&) = delete;
    AccessList& operator=(const AccessList&) = delete;
    ~AccessList() {
        if (list_) ::acl_free(list_);
    }

    /// Where the file system keeps no access lists, the mode says everything.
    static AccessList orFromMode(acl_t list, mode_t mode);

    acl_t get() const { return list_; }
    explicit operator bool() const { return list_ != nullptr; }

    /// The mode that gives the owner, the owning group and everybody else what this list gives them, with
    /// none of the rights that its other entries hold. With such entries the mode's group bits show the mask,
    /// which may allow the owning group more than its own entry does. None, with `errno` set, when the list
    /// can't be read.
    std::optional<mode_t> plainMode() const;

private:
    acl_t list_;
};

} // namespace kestrun
