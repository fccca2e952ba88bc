#pragma once

#include "support/ScopedVariable.h"
#include "support/TempDir.h"

#include <sys/types.h>

#include <list>
#include <vector>

namespace kestrun {

/// A home folder that nobody else uses, with its XDG folders .config, .local/share, .local/state, .cache and
/// run. While it lives, the environment points at them, and so does that of every program started meanwhile.
///
/// Whatever still runs with this home when it is dropped is ended first: a program that writes its settings
/// on its way out would otherwise make the folder anew after it was removed.
class PrivateHome {
public:
    PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    ~PrivateHome();

    const TempDir& folder() const { return folder_; }

    /// Asks every process that runs with this home, but those in `spared`, to end, and after a while kills
    /// those that haven't. Returns once they are gone.
    void endPrograms(const std::vector<pid_t>& spared = {}) const;

private:
    TempDir folder_;
    std::list<ScopedVariable> environment_;
};

} // namespace kestrun
